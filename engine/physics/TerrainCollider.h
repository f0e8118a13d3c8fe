#pragma once
// Ground as a height grid, laid out like the render module's terrain grid so that the two match:
// (resolution + 1)² points spread evenly over size.x × size.z and centred on the object's origin;
// row j runs along x at z = −size.z/2 + j × size.z/resolution. Each cell is split along the diagonal
// from its (x1, z0) corner to its (x0, z1) corner. Stays static: it never moves with a rigid body.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/Collider.h"

namespace sky {

class TerrainCollider final : public Collider {
  public:
    TerrainCollider() : Collider(ColliderKind::Terrain) {}

    /// x extent, height of a sample of 1, z extent (local units); x and z above 0, y at least 0.
    Vec3 size{100, 10, 100};
    /// Cells per side, at least 1.
    int resolution = 1;
    /// (resolution + 1)² samples, row by row (row-major, x fastest), each a fraction of size.y;
    /// empty means flat ground at height 0.
    std::vector<float> heights;

    /// Fills `heights` from heights in local units (each divided by size.y).
    void setHeights(int cellsPerSide, const std::vector<float>& localHeights);
    /// The grid is read when the collider is built; call after changing samples in place (changing
    /// size, resolution or the number of samples is noticed by itself).
    void markChanged() { ++version_; }
    std::uint32_t version() const { return version_; }

  private:
    std::uint32_t version_ = 0;
};

}  // namespace sky
