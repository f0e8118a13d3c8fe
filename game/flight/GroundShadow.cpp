/*
 * Casts a ray straight down from the parent after the frame's updates and sets the shadow's place,
 * heading and scale from the hit, working from the size kept at start.
 */
#include "game/flight/GroundShadow.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Physics.h"

namespace sky {

void GroundShadow::registerType() {
    TypeRegistry::add<GroundShadow>("GroundShadow")
        .field("lift", &GroundShadow::lift)
        .field("fadeHeight", &GroundShadow::fadeHeight)
        .field("smallest", &GroundShadow::smallest);
}

void GroundShadow::start() {
    renderer_ = getComponent<MeshRenderer>();
    size_ = transform().localScale();
    if (!transform().parent())
        Log::error("FLIGHT: " + gameObject().path() + ": GroundShadow belongs under the aircraft it shadows");
}

void GroundShadow::lateUpdate() {
    const Transform* aircraft = transform().parent();
    if (!aircraft) return;
    const Vec3 from = aircraft->position();
    // A ray from inside the aircraft's own colliders does not hit them.
    const auto hit = Physics::raycast(from, {0, -1, 0}, std::max(fadeHeight, 1.0f) * 4);
    // Set before the early return, so the shadow vanishes over a gap and comes back with the next
    // hit.
    if (MeshRenderer* r = renderer_.get()) r->setEnabled(hit.has_value());
    if (!hit) return;
    Transform& self = transform();
    self.setPosition(hit->point + Vec3(0, lift, 0));
    const Vec3 ahead = aircraft->forward();
    self.setEulerAngles({0, glm::degrees(std::atan2(ahead.x, ahead.z)), 0});
    const float t = std::clamp(hit->distance / std::max(fadeHeight, 1.0f), 0.0f, 1.0f);
    // With the defaults, 75 m above the ground gives t = 0.5 and k = 0.675; from 150 m up k stays
    // at 0.35.
    const float k = 1 - (1 - smallest) * t;
    self.setLocalScale({size_.x * k, size_.y, size_.z * k});
}

}  // namespace sky
