/*
 * Uses unitForwardOf from SmoothFollowBB to place the camera without easing: a target at (0, 100,
 * 0) with forward (0, 0, 1) and distance 20 puts it at (0, 93, 20).
 */
#include "game/cameras/SmoothFollowBB1.h"

#include "game/cameras/SmoothFollowBB.h"

namespace sky {

void SmoothFollowBB1::registerType() {
    TypeRegistry::add<SmoothFollowBB1>("SmoothFollowBB1")
        .field("target", &SmoothFollowBB1::target)
        .field("distance", &SmoothFollowBB1::distance);
}

void SmoothFollowBB1::lateUpdate() {
    Transform* goal = target.get();
    if (!goal) return;
    const Vec3 at = goal->position();
    transform().setPosition(at + unitForwardOf(*goal) * float(distance) + Vec3(0, -kDrop, 0));
    transform().lookAt(at);
}

}  // namespace sky
