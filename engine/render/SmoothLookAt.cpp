/*
 * Turns its object towards a target each frame, without moving it. The smooth path builds the
 * wanted rotation itself, so it can turn only part of the way there.
 */
#include "engine/render/SmoothLookAt.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

namespace sky {
namespace {

// The rotation whose forward is `dir` with up as near world up as can be; Transform::lookAt's frame.
Quat lookRotation(const Vec3& dir) {
    const Vec3 f = glm::normalize(dir);
    Vec3 r = glm::cross(Vec3(0, 1, 0), f);
    // Looking straight up or down leaves no horizontal right vector from world up, so world z
    // stands in.
    if (glm::length(r) < 1e-6f) r = glm::cross(Vec3(0, 0, 1), f);
    if (glm::length(r) < 1e-6f) r = Vec3(1, 0, 0);
    r = glm::normalize(r);
    return glm::normalize(glm::quat_cast(glm::mat3(r, glm::cross(f, r), f)));
}

}  // namespace

void SmoothLookAt::registerType() {
    TypeRegistry::add<SmoothLookAt>("SmoothLookAt")
        .field("target", &SmoothLookAt::target)
        .field("damping", &SmoothLookAt::damping)
        .field("smooth", &SmoothLookAt::smooth);
}

void SmoothLookAt::lateUpdate() {
    Transform* goal = target.get();
    if (!goal) return;
    Transform& self = transform();
    if (!smooth) {
        self.lookAt(goal->position());
        return;
    }
    const Vec3 dir = goal->position() - self.position();
    // A target at the same spot gives no direction, and normalising a zero vector would yield
    // NaNs.
    if (glm::length(dir) < 1e-6f) return;
    // At damping 6, a 0.02 s frame turns 0.12 of the way; a 0.2 s frame would give 1.2 and
    // overshoot, so it is capped at 1.
    const float t = std::clamp(Time::deltaTime() * damping, 0.0f, 1.0f);
    self.setRotation(glm::slerp(self.rotation(), lookRotation(dir), t));
}

}  // namespace sky
