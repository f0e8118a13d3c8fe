#pragma once
// The six planes of a view-projection's clip volume, for leaving out what a camera cannot see.
#include <array>
#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Math.h"

namespace sky {

struct Bounds;

struct Sphere {
    Vec3 center{0, 0, 0};
    float radius = 0;
};

/// A sphere around local `bounds` carried by `world`; it holds the box under any rotation and scale.
Sphere worldSphere(const Bounds& bounds, const glm::mat4& world);

class Frustum {
  public:
    /// From a GL view-projection matrix (clip depth −1..1).
    explicit Frustum(const glm::mat4& viewProjection);
    /// False only when the sphere lies wholly outside one plane; a sphere near a corner may pass.
    bool intersects(const Sphere& sphere) const;

  private:
    std::array<glm::vec4, 6> planes_{};  // xyz inward unit normal, w offset
};

}  // namespace sky
