#pragma once
// What a mesh is drawn with: a shader name and named colour, float and texture properties. The
// desktop renderer hands these to the shader by name; the level shader reads the height-fog values
// ("_FogColor", "_FogMin", "_FogMax", "_FogFalloff", …).
//
// File form (inline in a scene, or a file such as "materials/fog.json"):
//   {"shader": "Skyroute/HeightFog", "properties": {"_Color": [1, 1, 1, 1], "_FogMin": -5,
//    "_MainTex": "textures/rock.png", "_DetailTex": {"texture": "textures/n.png", "offset": [0, 0], "scale":
//    [4, 4]}}}
// A number is a float, a list of 3 or 4 numbers a colour, a text or {"texture": …} a texture.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FieldCodec.h"
#include "engine/render/PropertyStore.h"

namespace sky {

struct MaterialTexture {
    PropertyId id = 0;
    std::string path;  // under the content folder; empty when only offset or scale were set
    Vec2 offset{0, 0};
    Vec2 scale{1, 1};
};

class Material {
  public:
    Material() = default;
    explicit Material(std::string shader) : shader_(std::move(shader)) {}

    const std::string& shader() const { return shader_; }
    void setShader(std::string shader) { shader_ = std::move(shader); }
    /// Where a shared material came from ("materials/fog.json"); empty for inline and instance copies.
    const std::string& path() const { return path_; }
    void setPath(std::string path) { path_ = std::move(path); }

    template <class Key>
    void setColor(Key key, const Color& c) {
        values_.setColor(key, c);
    }
    template <class Key>
    void setFloat(Key key, float v) {
        values_.setFloat(key, v);
    }
    /// The property's value, or zero when the material has no colour (float) of that name.
    template <class Key>
    Color getColor(Key key) const {
        return values_.getColor(key);
    }
    template <class Key>
    float getFloat(Key key) const {
        return values_.getFloat(key);
    }
    /// A colour, float or texture of that name.
    bool hasProperty(std::string_view name) const;
    const PropertyValue* find(PropertyId id) const { return values_.find(id); }

    void setTexture(std::string_view name, std::string path);
    void setTextureOffset(std::string_view name, const Vec2& offset);
    void setTextureScale(std::string_view name, const Vec2& scale);
    /// Null when the material has no texture of that name.
    const MaterialTexture* texture(std::string_view name) const;

    std::span<const PropertyValue> values() const { return values_.values(); }
    std::span<const MaterialTexture> textures() const { return textures_; }

    /// Reads the file form into `out`; an error text naming the property, empty when fine.
    static std::string fromJson(const Json& j, Material& out);
    Json toJson() const;

  private:
    MaterialTexture& textureSlot(PropertyId id);

    std::string shader_ = "Standard";
    std::string path_;
    PropertyStore values_;
    std::vector<MaterialTexture> textures_;
};

}  // namespace sky
