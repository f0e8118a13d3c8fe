/*
 * Wraps a box in a world-space sphere and tests it against six planes taken from a view-projection
 * matrix, so that objects outside the view can be skipped.
 */
#include "engine/render/Frustum.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Mesh.h"

namespace sky {

Sphere worldSphere(const Bounds& bounds, const glm::mat4& world) {
    const Vec3 centre = Vec3(world * glm::vec4(bounds.center(), 1));
    // The longest axis decides: a 2×2×2 box scaled by (1, 3, 1) gets radius 1.73 × 3 ≈ 5.2.
    const float stretch =
        std::max({glm::length(Vec3(world[0])), glm::length(Vec3(world[1])), glm::length(Vec3(world[2]))});
    return {centre, 0.5f * glm::length(bounds.size()) * stretch};
}

Frustum::Frustum(const glm::mat4& m) {
    // Each plane is the last row of the matrix plus or minus one of the others.
    auto row = [&](int i) { return glm::vec4(m[0][i], m[1][i], m[2][i], m[3][i]); };
    const glm::vec4 w = row(3);
    for (int axis = 0; axis < 3; ++axis) {
        planes_[std::size_t(axis * 2)] = w + row(axis);
        planes_[std::size_t(axis * 2 + 1)] = w - row(axis);
    }
    // Unit normals make the dot product in intersects a true distance, comparable with a radius.
    for (glm::vec4& p : planes_) {
        const float length = glm::length(Vec3(p));
        if (length > 0) p /= length;
    }
}

bool Frustum::intersects(const Sphere& s) const {
    // A NaN radius would fail every comparison below and hide the object.
    if (!std::isfinite(s.radius)) return true;
    return std::all_of(planes_.begin(), planes_.end(),
                       [&](const glm::vec4& p) { return glm::dot(Vec3(p), s.center) + p.w >= -s.radius; });
}

}  // namespace sky
