#pragma once
#include "engine/core/Math.h"
#include "engine/physics/Collider.h"

namespace sky {

/// A cylinder with round ends along one of the object's axes.
class CapsuleCollider final : public Collider {
  public:
    CapsuleCollider() : Collider(ColliderKind::Capsule) {}

    Vec3 center{0, 0, 0};
    /// Above 0.
    float radius = 0.5f;
    /// End to end, caps included; a height below twice the radius makes a ball. Above 0.
    float height = 2;
    /// The long axis: 0 = x, 1 = y, 2 = z.
    int direction = 1;
};

}  // namespace sky
