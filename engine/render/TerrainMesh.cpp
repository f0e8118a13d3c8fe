/*
 * Samples the terrain shape into a height grid, then turns each grid point into a vertex and each
 * cell into two triangles. The grid goes into the finished mesh, so height queries use the same
 * samples as the drawn surface.
 */
#include "engine/render/TerrainMesh.h"

#include <algorithm>

#include "engine/render/MeshBuilder.h"
#include "engine/render/TerrainShape.h"

namespace sky {

std::shared_ptr<const Mesh> makeTerrainMesh(const MeshSpec& spec) {
    HeightGrid grid = TerrainShape(spec).grid();
    const int n = spec.resolution;
    const Vec2 cell = spec.area / float(n);
    MeshBuilder b(spec);
    // A grid of n cells a side has n + 1 points a side: n = 4 needs 25 vertices and 96 indices.
    b.reserve(std::size_t(n + 1) * std::size_t(n + 1), std::size_t(6 * n * n));
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i) {
            // Inner points take the slope across two cells; at a border the missing neighbour is
            // replaced by the point itself, and i1 − i0 shrinks to 1 to match.
            const int i0 = std::max(i - 1, 0), i1 = std::min(i + 1, n);
            const int j0 = std::max(j - 1, 0), j1 = std::min(j + 1, n);
            const float slopeX = (grid.at(i1, j) - grid.at(i0, j)) / (cell.x * float(i1 - i0));
            const float slopeZ = (grid.at(i, j1) - grid.at(i, j0)) / (cell.y * float(j1 - j0));
            const float h = grid.at(i, j);
            // Clamped because flattened ground may lie below 0 or above the terrain's height.
            const float t = std::clamp(h / spec.height, 0.0f, 1.0f);
            const Color c{lerp(spec.color.r, spec.peakColor.r, t), lerp(spec.color.g, spec.peakColor.g, t),
                          lerp(spec.color.b, spec.peakColor.b, t), lerp(spec.color.a, spec.peakColor.a, t)};
            const Vec2 p = grid.pointXZ(i, j);
            b.vertex({p.x, h, p.y}, {-slopeX, 1, -slopeZ}, c);
        }
    // Must match the order in which the loops above add vertices, row by row along x: with n = 4,
    // point (2, 3) is vertex 17.
    const auto at = [n](int i, int j) { return std::uint32_t(j * (n + 1) + i); };
    const Vec3 up(0, 1, 0);
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            // Split along (i+1, j)–(i, j+1), as HeightGrid::heightAt interpolates.
            b.triangle(at(i, j), at(i + 1, j), at(i, j + 1), up);
            b.triangle(at(i + 1, j), at(i + 1, j + 1), at(i, j + 1), up);
        }
    // Moves the grid away, so it has to come after the last height is read.
    b.setHeightGrid(std::move(grid));
    return b.finish();
}

}  // namespace sky
