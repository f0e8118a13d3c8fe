/*
 * Converts a mesh collider's shape to and from its JSON word; both functions must use the same
 * words.
 */
#include "engine/physics/MeshCollider.h"

namespace sky {

// `out` is written only when a word matches; otherwise it keeps its value and the returned text
// lists the accepted words.
std::string decodeValue(const Json& j, MeshColliderShape& out, DecodeContext&) {
    if (j == "mesh")
        out = MeshColliderShape::Mesh;
    else if (j == "box")
        out = MeshColliderShape::Box;
    else if (j == "plane")
        out = MeshColliderShape::Plane;
    else
        return "expected \"mesh\", \"box\" or \"plane\"";
    return {};
}

Json encodeValue(MeshColliderShape v) {
    switch (v) {
        case MeshColliderShape::Box:
            return "box";
        case MeshColliderShape::Plane:
            return "plane";
        case MeshColliderShape::Mesh:
            break;
    }
    return "mesh";
}

}  // namespace sky
