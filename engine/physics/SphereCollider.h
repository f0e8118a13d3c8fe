#pragma once
#include "engine/core/Math.h"
#include "engine/physics/Collider.h"

namespace sky {

/// A ball; under a non-uniform scale it takes the largest axis's scale.
class SphereCollider final : public Collider {
  public:
    SphereCollider() : Collider(ColliderKind::Sphere) {}

    Vec3 center{0, 0, 0};
    /// Above 0, in the object's local units.
    float radius = 0.5f;
};

}  // namespace sky
