/*
 * Keeps what scripts ask of a rigid body, without calling Bullet itself. The constructor registers
 * the component with the physics world. The setters and addForce refuse non-finite values, so no
 * NaN reaches the simulation by this path, and store the rest in fields that the world, as a
 * friend class, can read at its next step.
 */
#include "engine/physics/Rigidbody.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"

namespace sky {
namespace {

// Components can be made before they are put on an object; only then do they have a path.
std::string whereOf(const Rigidbody& rb) {
    return rb.type() ? rb.gameObject().path() : std::string("(no object)");
}

}  // namespace

Rigidbody::Rigidbody() {
    Physics::instance().world().track(*this);
}

// The world notices through its handle that the body is gone.
Rigidbody::~Rigidbody() = default;

void Rigidbody::setVelocity(Vec3 v) {
    if (!isFinite(v)) {
        Log::error(fmt::format("PHYSICS: {}: Rigidbody.velocity must be finite (got [{}, {}, {}]); unchanged",
                               whereOf(*this), v.x, v.y, v.z));
        return;
    }
    velocity_ = v;
    // One flag serves both setters, so it doesn't tell which velocity was set.
    velocitySet_ = true;
}

void Rigidbody::setAngularVelocity(Vec3 w) {
    if (!isFinite(w)) {
        Log::error(
            fmt::format("PHYSICS: {}: Rigidbody.angularVelocity must be finite (got [{}, {}, {}]); unchanged",
                        whereOf(*this), w.x, w.y, w.z));
        return;
    }
    angularVelocity_ = w;
    velocitySet_ = true;
}

void Rigidbody::addForce(Vec3 force, ForceMode mode) {
    if (!isFinite(force)) {
        Log::error(
            fmt::format("PHYSICS: {}: Rigidbody.addForce needs a finite force (got [{}, {}, {}]); ignored",
                        whereOf(*this), force.x, force.y, force.z));
        return;
    }
    // Dropped, not queued: turning kinematic off later doesn't bring the push back.
    if (kinematic_) return;
    constexpr float dt = Time::fixedDeltaTime();
    switch (mode) {
        case ForceMode::Force:
            // With a step of 0.02 s, a force of 50 adds 1 here; a mass of 2 later makes that a
            // velocity change of 0.5.
            pendingMomentum_ += force * dt;
            break;
        case ForceMode::Acceleration:
            pendingVelocity_ += force * dt;
            break;
        case ForceMode::Impulse:
            pendingMomentum_ += force;
            break;
        case ForceMode::VelocityChange:
            pendingVelocity_ += force;
            break;
    }
}

}  // namespace sky
