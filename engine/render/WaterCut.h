#pragma once
// A plane facing up (the sea) with a terrain standing through it. Seen from above the plane, the
// ground hides the plane wherever it stands above it, and an opaque plane hides the ground wherever
// it lies below; a software renderer still pays a depth test for every pixel of both hidden parts,
// so they are left out of the meshes drawn. Where the terrain's border stands above the plane, an eye
// beyond it could look under the ground, so the cut terrain gets walls there down to the plane. Both
// must be moved and scaled only, not turned, and the plane must reach past the terrain.
#include <glm/mat4x4.hpp>
#include <memory>

#include "engine/render/Mesh.h"

namespace sky {

struct WaterCut {
    std::shared_ptr<const Mesh> plane;    // the plane less the blocks of ground above it; null: uncut
    std::shared_ptr<const Mesh> terrain;  // less the triangles under the plane, walled; null: uncut
};

/// The plane keeps its corners, colour and normal; where the terrain lies it is laid out on blocks of
/// the terrain's grid, at most `kWaterCutBlocks` a side, so a cut adds few vertices to light.
/// `planeOpaque`: whether the plane hides what is under it (the terrain is cut only then).
WaterCut cutWaterAndLand(const Mesh& plane, const glm::mat4& planeWorld, const Mesh& terrain,
                         const glm::mat4& terrainWorld, bool planeOpaque);

inline constexpr int kWaterCutBlocks = 32;

}  // namespace sky
