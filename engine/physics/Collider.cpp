/*
 * Keeps each collider known to the physics world from construction to destruction, and searches
 * for its rigid body afresh on every call.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"

namespace sky {

Collider::Collider(ColliderKind kind) : kind_(kind) {
    Physics::instance().world().track(*this);
}

Collider::~Collider() {
    Physics::instance().world().colliderGone(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
    return gameObject().getComponentInParent<Rigidbody>();
}

}  // namespace sky
