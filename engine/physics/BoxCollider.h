#pragma once
#include "engine/core/Math.h"
#include "engine/physics/Collider.h"

namespace sky {

/// A box in the object's own axes, scaled with the object.
class BoxCollider final : public Collider {
  public:
    BoxCollider() : Collider(ColliderKind::Box) {}

    /// Middle of the box, in the object's local units.
    Vec3 center{0, 0, 0};
    /// Full edge lengths, in the object's local units; each above 0.
    Vec3 size{1, 1, 1};
};

}  // namespace sky
