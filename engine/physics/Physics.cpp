/*
 * Passes the engine's physics calls on to a single PhysicsWorld that the service owns.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace sky {

// Nothing here replaces the world afterwards, and reset() only clears it, so a reference from
// world() stays valid across application starts.
Physics::Physics() : world_(std::make_unique<PhysicsWorld>()) {}

Physics& Physics::instance() {
    // Never destroyed: components torn down at program exit still report to it.
    static Physics* physics = new Physics();
    return *physics;
}

std::optional<RaycastHit> Physics::raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                           bool hitTriggers) {
    return instance().world().raycast(origin, direction, maxDistance, hitTriggers);
}

void Physics::physicsStep(float fixedDt) {
    world_->step(fixedDt);
}

void Physics::sceneLoaded() {
    world_->sync();
    world_->warmQueries();
}

void Physics::reset() {
    world_->clear();
}

}  // namespace sky
