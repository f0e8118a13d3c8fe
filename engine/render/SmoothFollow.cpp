/*
 * Moves its object behind the target once per frame, after the ordinary updates. Heading and
 * height are eased separately from the object's present pose, so the pose itself carries the state
 * between frames.
 */
#include "engine/render/SmoothFollow.h"

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

namespace sky {

void SmoothFollow::registerType() {
    TypeRegistry::add<SmoothFollow>("SmoothFollow")
        .field("target", &SmoothFollow::target)
        .field("distance", &SmoothFollow::distance)
        .field("height", &SmoothFollow::height)
        .field("heightDamping", &SmoothFollow::heightDamping)
        .field("rotationDamping", &SmoothFollow::rotationDamping);
}

void SmoothFollow::lateUpdate() {
    Transform* goal = target.get();
    if (!goal) return;
    Transform& self = transform();
    const float dt = Time::deltaTime();
    const Vec3 goalPosition = goal->position();

    // The eased share grows with frame time: damping 3 over 0.02 s covers 0.06 of the remaining
    // angle.
    const float heading = lerpAngle(self.eulerAngles().y, goal->eulerAngles().y, rotationDamping * dt);
    const float newHeight = lerp(self.position().y, goalPosition.y + height, heightDamping * dt);
    Vec3 p = goalPosition - quatFromEuler({0, heading, 0}) * Vec3(0, 0, distance);
    p.y = newHeight;
    self.setPosition(p);
    // Must follow setPosition, as the view direction depends on the new position.
    self.lookAt(goalPosition);
}

}  // namespace sky
