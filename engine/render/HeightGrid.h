#pragma once
// Heights of a terrain sampled on a square grid of (resolution + 1)² points spread evenly over
// `size`, centred on the origin. Between the points the ground follows the terrain mesh's triangles:
// each cell is split along the diagonal from its (x1, z0) corner to its (x0, z1) corner, the same split
// a default Bullet heightfield makes, so a physics heightfield built from `at(i, j)` matches.
#include <vector>

#include "engine/core/Math.h"

namespace sky {

class HeightGrid {
  public:
    HeightGrid() = default;
    HeightGrid(int resolution, Vec2 size);

    int resolution() const { return resolution_; }
    /// Points per side: resolution + 1.
    int pointsPerSide() const { return resolution_ + 1; }
    Vec2 size() const { return size_; }
    bool empty() const { return heights_.empty(); }

    /// Height at grid point (i along x, j along z), 0 ≤ i, j ≤ resolution.
    float at(int i, int j) const {
        return heights_[std::size_t(j) * std::size_t(resolution_ + 1) + std::size_t(i)];
    }
    void set(int i, int j, float h) {
        heights_[std::size_t(j) * std::size_t(resolution_ + 1) + std::size_t(i)] = h;
    }
    /// Position of grid point (i, j) in the x-z plane.
    Vec2 pointXZ(int i, int j) const;
    /// Ground height under (x, z); outside the grid the nearest edge's height.
    float heightAt(float x, float z) const;
    float minHeight() const;
    float maxHeight() const;

  private:
    int resolution_ = 0;
    Vec2 size_{0, 0};
    std::vector<float> heights_;
};

}  // namespace sky
