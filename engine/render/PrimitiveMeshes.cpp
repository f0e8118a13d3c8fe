/*
 * Builds the simple shapes, each by feeding vertices and triangles to a MeshBuilder made from the
 * spec and returning its finished mesh. Curved shapes lay out a grid of rows and join neighbours
 * by computed index, so the order in which vertices are added must match the index formulas. Rings
 * repeat their first position at the end, which spares the index code any wrapping.
 */
#include "engine/render/PrimitiveMeshes.h"

#include <cmath>
#include <numbers>

#include "engine/render/MeshBuilder.h"

namespace sky {
namespace {

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

Vec3 around(float angle) {
    return {std::cos(angle), 0, std::sin(angle)};
}

// A flat disc of `segments` edges at height y, facing up or down.
void disc(MeshBuilder& b, float radius, float y, int segments, bool up) {
    // Both facings use the same index order below; only the normal handed to the builder differs.
    const Vec3 n(0, up ? 1.0f : -1.0f, 0);
    const std::uint32_t centre = b.vertex({0, y, 0}, n);
    const std::uint32_t first = std::uint32_t(b.vertexCount());
    for (int s = 0; s <= segments; ++s)
        b.vertex(around(kTau * float(s) / float(segments)) * radius + Vec3(0, y, 0), n);
    for (int s = 0; s < segments; ++s)
        b.triangle(centre, first + std::uint32_t(s), first + std::uint32_t(s) + 1, n);
}

}  // namespace

std::shared_ptr<const Mesh> makeBoxMesh(const MeshSpec& spec) {
    MeshBuilder b(spec);
    // Six faces with four corners and two triangles each: 24 vertices and 36 indices. Corners are
    // not shared, as every face has its own normal.
    b.reserve(24, 36);
    const Vec3 h = spec.boxSize * 0.5f;
    for (int axis = 0; axis < 3; ++axis)
        for (float sign : {1.0f, -1.0f}) {
            // u and v are the half-extents along the other two axes and c is the face's centre.
            // For size (2, 4, 6) the +x face has c = (1, 0, 0), u = (0, 2, 0) and v = (0, 0, 3),
            // so its first corner is (1, -2, -3).
            Vec3 n(0), u(0), v(0);
            n[axis] = sign;
            u[(axis + 1) % 3] = h[(axis + 1) % 3];
            v[(axis + 2) % 3] = h[(axis + 2) % 3];
            const Vec3 c = n * h[axis];
            b.quad(c - u - v, c - u + v, c + u + v, c + u - v, n, spec.color);
        }
    return b.finish();
}

std::shared_ptr<const Mesh> makeSphereMesh(const MeshSpec& spec) {
    MeshBuilder b(spec);
    const int rings = spec.rings, segs = spec.segments;
    // The first and last rows hold one triangle per cell and the others two, which makes 2 × segs
    // × (rings − 1) triangles. The defaults of 24 segments and 16 rings give 425 vertices and 2160
    // indices.
    b.reserve(std::size_t(rings + 1) * std::size_t(segs + 1), std::size_t(6 * segs * (rings - 1)));
    for (int r = 0; r <= rings; ++r) {
        const float theta = std::numbers::pi_v<float> * float(r) / float(rings);
        for (int s = 0; s <= segs; ++s) {
            const Vec3 n =
                around(kTau * float(s) / float(segs)) * std::sin(theta) + Vec3(0, std::cos(theta), 0);
            b.vertex(n * spec.radius, n);
        }
    }
    // A row has segs + 1 vertices because of the repeated one: with 24 segments, row 1 starts at
    // index 25.
    const auto at = [segs](int r, int s) { return std::uint32_t(r * (segs + 1) + s); };
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segs; ++s) {
            // The rows at the poles collapse to a point: one triangle per cell there.
            if (r > 0) b.triangle(at(r, s), at(r, s + 1), at(r + 1, s + 1));
            if (r < rings - 1) b.triangle(at(r, s), at(r + 1, s + 1), at(r + 1, s));
        }
    return b.finish();
}

std::shared_ptr<const Mesh> makeCylinderMesh(const MeshSpec& spec) {
    MeshBuilder b(spec);
    const int segs = spec.segments;
    const float half = spec.height * 0.5f;
    // The side takes 2 × (segs + 1) vertices and each cap segs + 2. The caps repeat the rim
    // because their normals differ from the side's, which keeps the edge sharp.
    b.reserve(std::size_t(4 * (segs + 1) + 2), std::size_t(12 * segs));
    for (int s = 0; s <= segs; ++s) {
        const Vec3 n = around(kTau * float(s) / float(segs));
        b.vertex(n * spec.radius + Vec3(0, -half, 0), n);
        b.vertex(n * spec.radius + Vec3(0, half, 0), n);
    }
    for (int s = 0; s < segs; ++s) {
        // Vertices come in bottom and top pairs, so segment 3 uses 6 and 7 with their neighbours 8
        // and 9.
        const auto lo = std::uint32_t(2 * s), hi = lo + 1, lo2 = lo + 2, hi2 = lo + 3;
        b.triangle(lo, hi, hi2);
        b.triangle(lo, hi2, lo2);
    }
    disc(b, spec.radius, half, segs, true);
    disc(b, spec.radius, -half, segs, false);
    return b.finish();
}

std::shared_ptr<const Mesh> makeConeMesh(const MeshSpec& spec) {
    MeshBuilder b(spec);
    const int segs = spec.segments;
    const float half = spec.height * 0.5f;
    b.reserve(std::size_t(2 * segs + 1 + segs + 2), std::size_t(6 * segs));
    // The slanted side's normal tilts up by atan(radius / height); the tip gets one vertex per
    // segment so each face keeps a smooth normal.
    const auto slant = [&](float angle) { return around(angle) * spec.height + Vec3(0, spec.radius, 0); };
    for (int s = 0; s <= segs; ++s) {
        const float a = kTau * float(s) / float(segs);
        b.vertex(around(a) * spec.radius + Vec3(0, -half, 0), slant(a));
    }
    const std::uint32_t tips = std::uint32_t(b.vertexCount());
    // The half step points each tip normal at the middle of its face: with 24 segments the first
    // face spans 0 to 15 degrees and its tip uses 7.5.
    for (int s = 0; s < segs; ++s) b.vertex({0, half, 0}, slant(kTau * (float(s) + 0.5f) / float(segs)));
    for (int s = 0; s < segs; ++s)
        b.triangle(std::uint32_t(s), std::uint32_t(s + 1), tips + std::uint32_t(s));
    disc(b, spec.radius, -half, segs, false);
    return b.finish();
}

std::shared_ptr<const Mesh> makeTorusMesh(const MeshSpec& spec) {
    MeshBuilder b(spec);
    const int segs = spec.segments, sides = spec.sides;
    b.reserve(std::size_t(segs + 1) * std::size_t(sides + 1), std::size_t(6 * segs * sides));
    for (int s = 0; s <= segs; ++s) {
        const float u = kTau * float(s) / float(segs);
        const Vec3 outward(std::cos(u), std::sin(u), 0);
        for (int t = 0; t <= sides; ++t) {
            const float v = kTau * float(t) / float(sides);
            const Vec3 n = outward * std::cos(v) + Vec3(0, 0, std::sin(v));
            // Steps from the ring's centre line along the normal. With radius 1 and tube 0.25 the
            // surface runs from 0.75 to 1.25 away from the z axis.
            b.vertex(outward * spec.radius + n * spec.tube, n);
        }
    }
    const auto at = [sides](int s, int t) { return std::uint32_t(s * (sides + 1) + t); };
    for (int s = 0; s < segs; ++s)
        for (int t = 0; t < sides; ++t) {
            b.triangle(at(s, t), at(s + 1, t), at(s + 1, t + 1));
            b.triangle(at(s, t), at(s + 1, t + 1), at(s, t + 1));
        }
    return b.finish();
}

std::shared_ptr<const Mesh> makePlaneMesh(const MeshSpec& spec) {
    MeshBuilder b(spec);
    const int n = spec.resolution;
    b.reserve(std::size_t(n + 1) * std::size_t(n + 1), std::size_t(6 * n * n));
    const Vec3 up(0, 1, 0);
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i)
            b.vertex(
                {spec.area.x * (float(i) / float(n) - 0.5f), 0, spec.area.y * (float(j) / float(n) - 0.5f)},
                up);
    const auto at = [n](int i, int j) { return std::uint32_t(j * (n + 1) + i); };
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            b.triangle(at(i, j), at(i + 1, j), at(i, j + 1), up);
            b.triangle(at(i + 1, j), at(i + 1, j + 1), at(i, j + 1), up);
        }
    return b.finish();
}

}  // namespace sky
