#include "engine/render/WaterCut.h"

#include <algorithm>
#include <cmath>
#include <glm/mat4x4.hpp>
#include <vector>

#include "engine/render/MeshBuilder.h"

namespace sky {
namespace {

// Moved and scaled by positive factors, neither turned nor mirrored.
bool movedAndScaled(const glm::mat4& m) {
    const float scale = std::abs(m[0][0]) + std::abs(m[1][1]) + std::abs(m[2][2]);
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r) {
            const float v = m[c][r];
            if (c == r ? !(v > 0) : std::abs(v) > 1e-5f * scale) return false;
        }
    return true;
}

// The terrain's grid in the plane's own space: x and z of each grid line, heights above the plane.
struct Placed {
    int n = 0;
    std::vector<float> x, z, y;  // y: (n + 1)² heights above the plane, row by row along z
    float above(int i, int j) const { return y[std::size_t(j) * std::size_t(n + 1) + std::size_t(i)]; }
};

Placed place(const HeightGrid& grid, const glm::mat4& toPlane, float planeY) {
    Placed p;
    p.n = grid.resolution();
    for (int i = 0; i <= p.n; ++i) {
        const Vec2 at = grid.pointXZ(i, i);
        p.x.push_back(toPlane[0][0] * at.x + toPlane[3][0]);
        p.z.push_back(toPlane[2][2] * at.y + toPlane[3][2]);
    }
    for (int j = 0; j <= p.n; ++j)
        for (int i = 0; i <= p.n; ++i) p.y.push_back(toPlane[1][1] * grid.at(i, j) + toPlane[3][1] - planeY);
    return p;
}

bool borderUnder(const Placed& p) {
    for (int k = 0; k <= p.n; ++k)
        if (p.above(k, 0) > 0 || p.above(k, p.n) > 0 || p.above(0, k) > 0 || p.above(p.n, k) > 0)
            return false;
    return true;
}

std::shared_ptr<const Mesh> cutPlane(const Mesh& plane, const Placed& p) {
    const int step = std::max(1, (p.n + kWaterCutBlocks - 1) / kWaterCutBlocks);
    const int blocks = (p.n + step - 1) / step;
    const auto line = [&](int k) { return std::min(k * step, p.n); };
    std::vector<bool> hidden(std::size_t(blocks * blocks), false);
    bool any = false;
    for (int bj = 0; bj < blocks; ++bj)
        for (int bi = 0; bi < blocks; ++bi) {
            bool under = true;
            for (int j = line(bj); j <= line(bj + 1) && under; ++j)
                for (int i = line(bi); i <= line(bi + 1) && under; ++i) under = p.above(i, j) > 0;
            hidden[std::size_t(bj * blocks + bi)] = under;
            any = any || under;
        }
    if (!any) return nullptr;

    const Bounds& b = plane.bounds();
    const float y = b.min.y;
    const Vertex& look = plane.vertices().front();
    MeshBuilder out(plane.spec());
    const std::size_t side = std::size_t(blocks + 1);
    out.reserve(side * side + 4, std::size_t(6 * blocks * blocks + 12 * (blocks + 1)));
    const auto v = [&](float x, float z) { return out.vertex({x, y, z}, look.normal, look.color); };
    const std::uint32_t first = v(p.x[std::size_t(line(0))], p.z[std::size_t(line(0))]);
    for (int l = 0; l <= blocks; ++l)
        for (int k = 0; k <= blocks; ++k)
            if (k || l) v(p.x[std::size_t(line(k))], p.z[std::size_t(line(l))]);
    const auto at = [&](int k, int l) { return first + std::uint32_t(l * (blocks + 1) + k); };
    const Vec3 up = look.normal;
    for (int l = 0; l < blocks; ++l)
        for (int k = 0; k < blocks; ++k) {
            if (hidden[std::size_t(l * blocks + k)]) continue;
            out.triangle(at(k, l), at(k + 1, l), at(k, l + 1), up);
            out.triangle(at(k + 1, l), at(k + 1, l + 1), at(k, l + 1), up);
        }
    // The ring between the plane's edge and the cut area: four quads turning around it, each a fan
    // from one of the plane's corners over the cut area's edge points, so every edge point is shared
    // and no seam can open.
    const std::uint32_t c00 = v(b.min.x, b.min.z), c10 = v(b.max.x, b.min.z);
    const std::uint32_t c11 = v(b.max.x, b.max.z), c01 = v(b.min.x, b.max.z);
    const int e = blocks;
    for (int k = 0; k < e; ++k) {
        out.triangle(c00, at(k, 0), at(k + 1, 0), up);
        out.triangle(c10, at(e, k), at(e, k + 1), up);
        out.triangle(c11, at(k + 1, e), at(k, e), up);
        out.triangle(c01, at(0, k + 1), at(0, k), up);
    }
    out.triangle(c00, c10, at(e, 0), up);
    out.triangle(c10, c11, at(e, e), up);
    out.triangle(c11, c01, at(0, e), up);
    out.triangle(c01, c00, at(0, 0), up);
    return out.finish();
}

// Walls along the grid's border, each facing away from the grid, from the ground down to `level` (the
// plane's height in the terrain's space) wherever the ground stands above it.
void addSkirt(MeshBuilder& out, const Mesh& terrain, const Placed& p, float level) {
    const auto vertices = terrain.vertices();
    const int n = p.n;
    struct Side {
        int i0, j0, di, dj;
        Vec3 outward;
    };
    const Side sides[] = {{0, 0, 1, 0, {0, 0, -1}},
                          {n, 0, 0, 1, {1, 0, 0}},
                          {n, n, -1, 0, {0, 0, 1}},
                          {0, n, 0, -1, {-1, 0, 0}}};
    for (const Side& s : sides)
        for (int k = 0; k < n; ++k) {
            const int ia = s.i0 + s.di * k, ja = s.j0 + s.dj * k;
            const int ib = ia + s.di, jb = ja + s.dj;
            if (p.above(ia, ja) <= 0 && p.above(ib, jb) <= 0) continue;
            const Vertex& a = vertices[std::size_t(ja * (n + 1) + ia)];
            const Vertex& b = vertices[std::size_t(jb * (n + 1) + ib)];
            const std::uint32_t ta = out.vertex(a.position, s.outward, a.color);
            const std::uint32_t tb = out.vertex(b.position, s.outward, b.color);
            const float ya = p.above(ia, ja), yb = p.above(ib, jb);
            const Vec3 footA{a.position.x, level, a.position.z}, footB{b.position.x, level, b.position.z};
            if (ya > 0 && yb > 0) {
                const std::uint32_t fa = out.vertex(footA, s.outward, a.color);
                const std::uint32_t fb = out.vertex(footB, s.outward, b.color);
                out.triangle(ta, tb, fb, s.outward);
                out.triangle(ta, fb, fa, s.outward);
                continue;
            }
            // The ground goes under the plane along this segment: the wall ends where it does.
            const float t = ya / (ya - yb);
            const Vec3 meet = glm::mix(footA, footB, t);
            const Color tint = ya > 0 ? a.color : b.color;
            const std::uint32_t m = out.vertex(meet, s.outward, tint);
            if (ya > 0)
                out.triangle(ta, m, out.vertex(footA, s.outward, a.color), s.outward);
            else
                out.triangle(tb, out.vertex(footB, s.outward, b.color), m, s.outward);
        }
}

/// `skirtLevel`: where to close the border down to; null: no walls.
std::shared_ptr<const Mesh> cutTerrain(const Mesh& terrain, const Placed& p, bool dropUnder,
                                       const float* skirtLevel) {
    const auto vertices = terrain.vertices();
    const auto indices = terrain.indices();
    // The terrain's vertices lie on its grid, row by row.
    if (vertices.size() != p.y.size()) return nullptr;
    const auto under = [&](std::uint32_t i) { return p.y[i] < 0; };
    MeshBuilder out(terrain.spec());
    out.reserve(vertices.size() + std::size_t(16 * p.n), indices.size() + std::size_t(24 * p.n));
    for (const Vertex& vertex : vertices) out.vertex(vertex.position, vertex.normal, vertex.color);
    bool any = skirtLevel != nullptr;
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        const std::uint32_t a = indices[t], b = indices[t + 1], c = indices[t + 2];
        if (dropUnder && under(a) && under(b) && under(c)) {
            any = true;
            continue;
        }
        out.triangle(a, b, c, Vec3(0, 1, 0));
    }
    if (skirtLevel) addSkirt(out, terrain, p, *skirtLevel);
    return any ? out.finish() : nullptr;
}

}  // namespace

WaterCut cutWaterAndLand(const Mesh& plane, const glm::mat4& planeWorld, const Mesh& terrain,
                         const glm::mat4& terrainWorld, bool planeOpaque) {
    if (plane.spec().kind != MeshKind::Plane || plane.vertices().empty() || !terrain.isTerrain()) return {};
    if (!movedAndScaled(planeWorld) || !movedAndScaled(terrainWorld)) return {};
    const glm::mat4 toPlane = glm::inverse(planeWorld) * terrainWorld;
    const Placed p = place(terrain.heightGrid(), toPlane, plane.bounds().min.y);
    const Bounds& b = plane.bounds();
    if (p.n < 1 ||
        !(p.x.front() > b.min.x && p.x.back() < b.max.x && p.z.front() > b.min.z && p.z.back() < b.max.z))
        return {};
    WaterCut cut;
    cut.plane = cutPlane(plane, p);
    if (!cut.plane && !planeOpaque) return {};
    const bool skirt = cut.plane && !borderUnder(p);
    // Where the ground leaves the grid above the plane, a wall from its edge down to the plane hides
    // the plane under it from beyond the edge, where the sea used to show under floating ground.
    const float planeLevel = (plane.bounds().min.y - toPlane[3][1]) / toPlane[1][1];
    cut.terrain = cutTerrain(terrain, p, planeOpaque, skirt ? &planeLevel : nullptr);
    if (!cut.terrain && skirt) return {};
    return cut;
}

}  // namespace sky
