#pragma once
// A fixed triangle mesh for scenery: listed triangles, or a generated box or plane. On a moving rigid
// body a mesh stands in as the convex hull of its points.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/FieldCodec.h"
#include "engine/core/Math.h"
#include "engine/physics/Collider.h"

namespace sky {

/// "mesh": `vertices` and `indices`; "box": a box of `size`, centred; "plane": a size.x × size.z
/// rectangle on y = 0, centred, facing +y.
enum class MeshColliderShape { Mesh, Box, Plane };

class MeshCollider final : public Collider {
  public:
    MeshCollider() : Collider(ColliderKind::Mesh) {}

    MeshColliderShape shape = MeshColliderShape::Mesh;
    /// Box edge lengths, or the plane's x and z extents; above 0 where used.
    Vec3 size{10, 0, 10};
    std::vector<Vec3> vertices;
    /// Three per triangle, each naming one of `vertices`.
    std::vector<int> indices;

    /// The mesh is read when the collider is built; call after changing points or triangles in place
    /// (changing the kind, size or the number of them is noticed by itself).
    void markChanged() { ++version_; }
    std::uint32_t version() const { return version_; }

  private:
    std::uint32_t version_ = 0;
};

// "mesh", "box", "plane".
std::string decodeValue(const Json& j, MeshColliderShape& out, DecodeContext&);
Json encodeValue(MeshColliderShape v);

}  // namespace sky
