#pragma once
#include <memory>

#include "engine/render/Mesh.h"

namespace sky {

/// A terrain's grid as triangles, normals from the neighbouring heights, coloured from `color` on the
/// lowest ground to `peakColor` at `height`. The mesh keeps its height grid for terrainHeightAt.
std::shared_ptr<const Mesh> makeTerrainMesh(const MeshSpec& spec);

}  // namespace sky
