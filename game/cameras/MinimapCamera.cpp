/*
 * Looks the aircraft up once in start and follows that object from then on; without one the camera
 * stays where it is. Moving in lateUpdate means the aircraft's update for the frame has already
 * run.
 */
#include "game/cameras/MinimapCamera.h"

namespace sky {

void MinimapCamera::registerType() {
    TypeRegistry::add<MinimapCamera>("MinimapCamera").field("player", &MinimapCamera::player);
}

void MinimapCamera::start() {
    GameObject* aircraft = GameObject::findWithTag("Player");
    player = aircraft ? &aircraft->transform() : nullptr;
    if (!player)
        Log::error("CAMERA: " + gameObject().path() + ": MinimapCamera: no object tagged \"Player\"");
}

void MinimapCamera::lateUpdate() {
    Transform* aircraft = player.get();
    if (!aircraft) return;
    const Vec3 at = aircraft->position();
    Transform& self = transform();
    self.setPosition({at.x, self.position().y, at.z});
    // The roll stays 0, so a banking aircraft does not tilt the map.
    self.setEulerAngles({90, aircraft->eulerAngles().y, 0});
}

}  // namespace sky
