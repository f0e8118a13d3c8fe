#pragma once
// Materials shared by path: "materials/fog.json" is read once and every renderer that names it holds
// the same Material. A renderer field holds either such a shared material or its own inline one.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/FieldCodec.h"
#include "engine/render/Material.h"

namespace sky {

/// A renderer's material field: a path (text) to a shared material file, an inline material object, or null.
struct MaterialRef {
    std::shared_ptr<Material> material;

    Material* get() const { return material.get(); }
    Material* operator->() const { return material.get(); }
    explicit operator bool() const { return material != nullptr; }
};

std::string decodeValue(const Json& j, MaterialRef& out, DecodeContext& ctx);
Json encodeValue(const MaterialRef& ref);

class MaterialLibrary {
  public:
    /// The shared material of a file under `contentRoot` (ContentRoot when empty),
    /// read on first use. Null and an error text naming the file when it cannot be read.
    static std::shared_ptr<Material> load(std::string_view path, const std::string& contentRoot,
                                          std::string& error);
    /// Forgets every shared material (renderers keep theirs).
    static void clear();
    static std::size_t size();
};

}  // namespace sky
