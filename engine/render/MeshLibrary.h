#pragma once
// Procedural meshes by description, each built once: identical descriptions (defaults filled in)
// share one Mesh.
#include <memory>
#include <string>

#include "engine/core/FieldCodec.h"
#include "engine/render/Mesh.h"

namespace sky {

/// A renderer's mesh field: a mesh description {"kind": …} in scene files, or null.
struct MeshRef {
    std::shared_ptr<const Mesh> mesh;

    const Mesh* get() const { return mesh.get(); }
    const Mesh* operator->() const { return mesh.get(); }
    explicit operator bool() const { return mesh != nullptr; }
};

std::string decodeValue(const Json& j, MeshRef& out, DecodeContext& ctx);
Json encodeValue(const MeshRef& ref);

class MeshLibrary {
  public:
    /// The mesh of a checked description, generated on first use.
    static std::shared_ptr<const Mesh> get(const MeshSpec& spec);
    /// Reads and builds a description; null and an error text naming the parameter when it is wrong.
    static std::shared_ptr<const Mesh> fromJson(const Json& j, std::string& error);
    /// Forgets every cached mesh (holders keep theirs).
    static void clear();
    static std::size_t size();
};

}  // namespace sky
