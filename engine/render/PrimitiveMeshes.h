#pragma once
// Generators of the simple solids of MeshSpec.h. Each takes a checked description.
#include <memory>

#include "engine/render/Mesh.h"

namespace sky {

std::shared_ptr<const Mesh> makeBoxMesh(const MeshSpec& spec);
std::shared_ptr<const Mesh> makeSphereMesh(const MeshSpec& spec);
std::shared_ptr<const Mesh> makeCylinderMesh(const MeshSpec& spec);
std::shared_ptr<const Mesh> makeConeMesh(const MeshSpec& spec);
std::shared_ptr<const Mesh> makeTorusMesh(const MeshSpec& spec);
std::shared_ptr<const Mesh> makePlaneMesh(const MeshSpec& spec);

}  // namespace sky
