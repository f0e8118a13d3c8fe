/*
 * Keeps a material's textures in a list keyed by property id, beside the store for floats and
 * colours, and converts the whole material to and from JSON. The texture setters go through
 * textureSlot, which creates a missing entry, while lookups by name leave the list as it is.
 * Reading stops at the first problem and returns it as text, with the property's name put in front
 * on the way up; an empty text means success.
 */
#include "engine/render/Material.h"

#include <cmath>

namespace sky {
namespace {

std::string readVec2(const Json& j, Vec2& out) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number())
        return "expected a list of 2 numbers";
    out = {j[0].get<float>(), j[1].get<float>()};
    // Checked after the conversion, because a number such as 1e39 fits a double but not a float.
    if (!std::isfinite(out.x) || !std::isfinite(out.y)) return "not a finite number";
    return {};
}

std::string readTexture(const Json& j, MaterialTexture& t) {
    if (j.is_string()) {
        t.path = j.get<std::string>();
        return {};
    }
    // Only an object may get this far, since it.key() throws on other kinds; fromJson passes in
    // nothing but strings and objects. Absent keys keep the slot's defaults.
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (it.key() == "texture") {
            if (!it->is_string()) return "\"texture\": expected a path";
            t.path = it->get<std::string>();
        } else if (it.key() == "offset" || it.key() == "scale") {
            if (auto err = readVec2(*it, it.key() == "offset" ? t.offset : t.scale); !err.empty())
                return "\"" + it.key() + "\": " + err;
        } else {
            return "unknown key \"" + it.key() + "\" (expected texture, offset, scale)";
        }
    }
    return {};
}

}  // namespace

// Finds the slot for `id`, or appends one with an empty path, offset (0, 0) and scale (1, 1). The
// reference points into textures_, so adding another slot may invalidate it.
MaterialTexture& Material::textureSlot(PropertyId id) {
    for (MaterialTexture& t : textures_)
        if (t.id == id) return t;
    textures_.push_back({id});
    return textures_.back();
}

bool Material::hasProperty(std::string_view name) const {
    const PropertyId id = PropertyNames::id(name);
    return find(id) || texture(name);
}

void Material::setTexture(std::string_view name, std::string path) {
    textureSlot(PropertyNames::id(name)).path = std::move(path);
}
void Material::setTextureOffset(std::string_view name, const Vec2& offset) {
    textureSlot(PropertyNames::id(name)).offset = offset;
}
void Material::setTextureScale(std::string_view name, const Vec2& scale) {
    textureSlot(PropertyNames::id(name)).scale = scale;
}

const MaterialTexture* Material::texture(std::string_view name) const {
    const PropertyId id = PropertyNames::id(name);
    for (const MaterialTexture& t : textures_)
        if (t.id == id) return &t;
    return nullptr;
}

std::string Material::fromJson(const Json& j, Material& out) {
    if (!j.is_object())
        return "expected a material {\"shader\": …, \"properties\": {…}} or a material file path";
    // Everything is read into a local material, so an error halfway through leaves `out`
    // untouched.
    Material m;
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (it.key() == "shader") {
            if (!it->is_string() || it->get_ref<const std::string&>().empty())
                return "\"shader\": expected a shader name";
            m.shader_ = it->get<std::string>();
        } else if (it.key() == "properties") {
            if (!it->is_object()) return "\"properties\": expected an object of named values";
            for (auto p = it->begin(); p != it->end(); ++p) {
                const std::string where = "property \"" + p.key() + "\": ";
                const Json& v = *p;
                if (v.is_number()) {
                    const float f = v.get<float>();
                    if (!std::isfinite(f)) return where + "not a finite number";
                    m.setFloat(p.key(), f);
                } else if (v.is_array()) {
                    Color c;
                    DecodeContext ctx;
                    if (auto err = decodeValue(v, c, ctx); !err.empty()) return where + err;
                    m.setColor(p.key(), c);
                } else if (v.is_string() || v.is_object()) {
                    MaterialTexture& t = m.textureSlot(PropertyNames::id(p.key()));
                    if (auto err = readTexture(v, t); !err.empty()) return where + err;
                } else {
                    return where + "expected a number, a colour or a texture";
                }
            }
        } else {
            return "unknown key \"" + it.key() + "\" in a material (expected shader, properties)";
        }
    }
    // The file form carries no path, so the one `out` already had is kept before the move replaces
    // the rest.
    m.path_ = out.path_;
    out = std::move(m);
    return {};
}

Json Material::toJson() const {
    Json props = Json::object();
    for (const PropertyValue& v : values_.values())
        props[PropertyNames::name(v.id)] = v.isColor ? encodeValue(v.color) : Json(v.value);
    for (const MaterialTexture& t : textures_) {
        Json tex{{"texture", t.path}};
        // Defaults are left out because readTexture restores them: a scale of (4, 4) is written,
        // (1, 1) is not.
        if (t.offset != Vec2(0, 0)) tex["offset"] = encodeValue(t.offset);
        if (t.scale != Vec2(1, 1)) tex["scale"] = encodeValue(t.scale);
        props[PropertyNames::name(t.id)] = std::move(tex);
    }
    return Json{{"shader", shader_}, {"properties", std::move(props)}};
}

}  // namespace sky
