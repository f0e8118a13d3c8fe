/*
 * Heights lie in one row-major array, x running fastest. Queries turn a centred world position
 * into grid units, pick a cell, then interpolate on one of its two triangles.
 */
#include "engine/render/HeightGrid.h"

#include <algorithm>
#include <cmath>

namespace sky {

HeightGrid::HeightGrid(int resolution, Vec2 size)
    : resolution_(resolution),
      size_(size),
      heights_(std::size_t(resolution + 1) * std::size_t(resolution + 1), 0.0f) {}

Vec2 HeightGrid::pointXZ(int i, int j) const {
    const Vec2 cell = size_ / float(resolution_);
    return {-size_.x * 0.5f + cell.x * float(i), -size_.y * 0.5f + cell.y * float(j)};
}

float HeightGrid::heightAt(float x, float z) const {
    if (heights_.empty()) return 0;
    const float u = std::clamp((x / size_.x + 0.5f) * float(resolution_), 0.0f, float(resolution_));
    const float v = std::clamp((z / size_.y + 0.5f) * float(resolution_), 0.0f, float(resolution_));
    // On the far edge u equals the resolution; capping the cell keeps i + 1 inside the grid and
    // leaves fu at 1.
    const int i = std::min(int(u), resolution_ - 1);
    const int j = std::min(int(v), resolution_ - 1);
    const float fu = u - float(i), fv = v - float(j);
    const float h00 = at(i, j), h10 = at(i + 1, j), h01 = at(i, j + 1), h11 = at(i + 1, j + 1);
    // Triangles (00, 10, 01) and (10, 11, 01), split along 10–01.
    if (fu + fv <= 1) return h00 + (h10 - h00) * fu + (h01 - h00) * fv;
    // Measured back from the 11 corner. On the diagonal both formulas give h10 * fu + h01 * fv, so
    // the surface has no step there.
    return h11 + (h01 - h11) * (1 - fu) + (h10 - h11) * (1 - fv);
}

float HeightGrid::minHeight() const {
    return heights_.empty() ? 0 : *std::min_element(heights_.begin(), heights_.end());
}
float HeightGrid::maxHeight() const {
    return heights_.empty() ? 0 : *std::max_element(heights_.begin(), heights_.end());
}

}  // namespace sky
