#pragma once
// The nearest thing a ray met (Physics::raycast).
#include "engine/core/Math.h"

namespace sky {

class Collider;

struct RaycastHit {
    Vec3 point{0, 0, 0};
    /// From the ray's origin to `point`, in world units.
    float distance = 0;
    /// Unit surface normal at `point`, facing the ray's origin.
    Vec3 normal{0, 1, 0};
    Collider* collider = nullptr;
};

}  // namespace sky
