/*
 * Places the camera anew from the target's position and direction each frame, with no easing. Its
 * helper unitForwardOf also serves SmoothFollowBB1.
 */
#include "game/cameras/SmoothFollowBB.h"

#include <glm/geometric.hpp>

namespace sky {

void SmoothFollowBB::registerType() {
    TypeRegistry::add<SmoothFollowBB>("SmoothFollowBB")
        .field("target", &SmoothFollowBB::target)
        .field("distance", &SmoothFollowBB::distance)
        .field("RotationX", &SmoothFollowBB::RotationX)
        .field("RotationY", &SmoothFollowBB::RotationY)
        .field("RotationZ", &SmoothFollowBB::RotationZ);
}

Vec3 unitForwardOf(const Transform& t) {
    const Vec3 f = t.forward();
    const float length = glm::length(f);
    // Dividing by a length near 0 would give unusable coordinates; with the zero vector only the
    // world offset remains.
    return length > 1e-5f ? f / length : Vec3(0, 0, 0);
}

void SmoothFollowBB::lateUpdate() {
    Transform* goal = target.get();
    if (!goal) return;
    const Vec3 at = goal->position();
    // For a target at the origin with forward (0, 0, 1), distance 10 and RotationY -3, the camera
    // stands at (0, 3, -10).
    transform().setPosition(at -
                            (unitForwardOf(*goal) * float(distance) + Vec3(RotationX, RotationY, RotationZ)));
    transform().lookAt(at);
}

}  // namespace sky
