/*
 * Eases heading and height from the camera's own transform, so the last placement is the only
 * easing state and moving the camera elsewhere changes where the next step starts. The ground test
 * follows the easing, and looking at the target comes last because it depends on the final
 * position.
 */
#include "game/cameras/SmoothFollowCSharp.h"

#include "engine/physics/Physics.h"
#include "game/menus/MainMenuManager_AP.h"

namespace sky {

void SmoothFollowCSharp::registerType() {
    TypeRegistry::add<SmoothFollowCSharp>("SmoothFollowCSharp")
        .field("all_target", &SmoothFollowCSharp::all_target)
        .field("target", &SmoothFollowCSharp::target)
        .field("distance", &SmoothFollowCSharp::distance)
        .field("height", &SmoothFollowCSharp::height)
        .field("heightDamping", &SmoothFollowCSharp::heightDamping)
        .field("rotationDamping", &SmoothFollowCSharp::rotationDamping)
        .field("groundClearance", &SmoothFollowCSharp::groundClearance);
}

void SmoothFollowCSharp::start() {
    const int plane = MainMenuManager_AP::plane_number;
    // A number outside 0 to 6 silently keeps the `target` already set; one in range but missing
    // from the list is logged.
    if (plane < 0 || plane >= kAircraft) return;
    if (std::size_t(plane) >= all_target.size()) {
        Log::error("CAMERA: " + gameObject().path() + ": SmoothFollowCSharp.all_target has no item " +
                   std::to_string(plane));
        return;
    }
    target = all_target[std::size_t(plane)];
}

void SmoothFollowCSharp::lateUpdate() {
    Transform* goal = target.get();
    if (!goal) return;
    Transform& self = transform();
    const float dt = Time::deltaTime();
    const Vec3 at = goal->position();
    const float wantedHeight = at.y + height;
    const float currentHeight = self.position().y;

    // lerpAngle turns the shorter way round: 350° to the right is 10° to the left.
    const float heading = lerpAngle(self.eulerAngles().y, goal->eulerAngles().y, rotationDamping * dt);
    // With heading 0 and `distance` 10 this is the target's position with z reduced by 10.
    Vec3 p = at - quatFromEuler({0, heading, 0}) * Vec3(0, 0, distance);
    // The clamp keeps a long frame from overshooting the wanted height.
    p.y = currentHeight + (wantedHeight - currentHeight) * clamp01(heightDamping * dt);
    if (groundClearance > 0) p.y = keptAboveGround(p, at);
    self.setPosition(p);
    self.lookAt(at);
}

float SmoothFollowCSharp::keptAboveGround(const Vec3& p, const Vec3& target) const {
    // Looked for from above both the camera and the aircraft, so ground the camera has already sunk
    // into is still found; triggers (rings, zones) are not ground.
    constexpr float kAbove = 200;
    const Vec3 from(p.x, std::max(p.y, target.y) + kAbove, p.z);
    // The ray ends 200 below the lower of the two: camera 50 and target 80 give a start at 280,
    // length 430 and end at −150.
    const auto hit = Physics::raycast(from, {0, -1, 0}, 2 * kAbove + std::abs(p.y - target.y));
    if (!hit) return p.y;
    return std::max(p.y, hit->point.y + groundClearance);
}

}  // namespace sky
