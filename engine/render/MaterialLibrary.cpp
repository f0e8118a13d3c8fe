/*
 * Hands out materials by file path, reading a file once while it stays cached, and converts a
 * renderer's material field to and from JSON. Decoding a text goes through load, so renderers
 * naming the same file share one Material, while an object becomes a new one of its own. The empty
 * path of such an inline material is what later tells encodeValue to write it out in full.
 */
#include "engine/render/MaterialLibrary.h"

#include <map>

#include "engine/core/ContentRoot.h"
#include "engine/core/JsonFile.h"
#include "engine/core/Runtime.h"

namespace sky {
namespace {

std::map<std::string, std::shared_ptr<Material>, std::less<>>& cache() {
    static std::map<std::string, std::shared_ptr<Material>, std::less<>> materials;
    return materials;
}

[[maybe_unused]] const bool kMaterialLibraryFreshStart = Runtime::onFreshStart(&MaterialLibrary::clear);

}  // namespace

std::shared_ptr<Material> MaterialLibrary::load(std::string_view path, const std::string& contentRoot,
                                                std::string& error) {
    error.clear();
    const std::string label = "material \"" + std::string(path) + "\"";
    if (!ContentRoot::isSafeRelative(path)) {
        error = label + ": expected a path under the content folder";
        return nullptr;
    }
    const std::filesystem::path root =
        contentRoot.empty() ? ContentRoot::get() : std::filesystem::path(contentRoot);
    // Normalising lets "materials/./fog.json" and "materials/fog.json" meet in one cache entry,
    // while the root in the key keeps equal paths under different roots apart.
    const std::string file = (root / path).lexically_normal().string();
    if (auto it = cache().find(file); it != cache().end()) return it->second;

    // The same reader as scenes and prefabs: a duplicate key, a NUL byte or 1e999 is refused too.
    Json doc;
    if (!readJsonFile(file, label + " (" + file + ")", doc, error)) return nullptr;
    auto material = std::make_shared<Material>();
    if (auto err = Material::fromJson(doc, *material); !err.empty()) {
        error = label + ": " + err;
        return nullptr;
    }
    material->setPath(std::string(path));
    // Only a material that parsed is cached, so after a failure the next load reads the file
    // again.
    cache().emplace(file, material);
    return material;
}

void MaterialLibrary::clear() {
    cache().clear();
}
std::size_t MaterialLibrary::size() {
    return cache().size();
}

std::string decodeValue(const Json& j, MaterialRef& out, DecodeContext& ctx) {
    if (j.is_null()) {
        out.material.reset();
        return {};
    }
    if (j.is_string()) {
        std::string error;
        auto shared = MaterialLibrary::load(j.get_ref<const std::string&>(), ctx.contentRoot, error);
        if (!shared) return error;
        out.material = std::move(shared);
        return {};
    }
    auto inline_ = std::make_shared<Material>();
    if (auto err = Material::fromJson(j, *inline_); !err.empty()) return err;
    out.material = std::move(inline_);
    return {};
}

Json encodeValue(const MaterialRef& ref) {
    if (!ref) return nullptr;
    // A shared material is written as its path alone, so changes made to it in memory are not
    // saved here.
    if (!ref->path().empty()) return ref->path();
    return ref->toJson();
}

}  // namespace sky
