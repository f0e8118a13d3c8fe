/*
 * Runs the strike once, on the first collider tagged segull: the bird is destroyed, the smoke
 * comes on and the plane is flagged as hit at once. Two delayed calls finish it: time_scale brings
 * back normal time and the game_play and joystick objects, then destroy_seg switches the camera on
 * and removes what is left, this object included.
 */
#include "game/mission/triggerEnterRing.h"

#include "engine/physics/Collider.h"
#include "engine/render/SmoothFollow.h"
#include "game/flight/HeliController.h"

namespace sky {

namespace {
constexpr float kCleanUp = 0.8f;
// Has to stay shorter than kCleanUp, because destroy_seg destroys the object this call is queued
// on.
constexpr float kBackToSpeed = 0.5f;
}  // namespace

void triggerEnterRing::registerType() {
    TypeRegistry::add<triggerEnterRing>("triggerEnterRing")
        .field("activate_SmokeTrail", &triggerEnterRing::activate_SmokeTrail)
        .field("segull_obj", &triggerEnterRing::segull_obj)
        .field("main_camera", &triggerEnterRing::main_camera)
        .field("game_play", &triggerEnterRing::game_play)
        .field("joystick", &triggerEnterRing::joystick)
        .field("collide_once", &triggerEnterRing::collide_once)
        .method("destroy_seg", &triggerEnterRing::destroy_seg)
        .method("time_scale", &triggerEnterRing::time_scale);
}

void triggerEnterRing::onTriggerEnter(Collider& other) {
    if (!other.gameObject().compareTag("segull") || !collide_once) return;
    collide_once = false;
    // Detached before the bird is destroyed, since a child would go with its parent; destroy_seg
    // removes it later.
    if (GameObject* s = segull_obj.get()) s->transform().setParent(nullptr, true);
    Runtime::destroy(&other.gameObject());
    invoke("destroy_seg", kCleanUp);
    if (GameObject* smoke = activate_SmokeTrail.get()) smoke->setActive(true);
    HeliController::isPlane_hitted = true;
    invoke("time_scale", kBackToSpeed);
}

void triggerEnterRing::time_scale() {
    Time::setTimeScale(1);
    if (GameObject* g = game_play.get()) g->setActive(true);
    if (GameObject* j = joystick.get()) j->setActive(true);
}

void triggerEnterRing::destroy_seg() {
    if (Camera* cam = main_camera.get()) {
        if (SmoothFollow* follow = cam->getComponent<SmoothFollow>()) follow->setEnabled(true);
        cam->setEnabled(true);
    }
    if (GameObject* s = segull_obj.get()) Runtime::destroy(s);
    Runtime::destroy(&gameObject());
}

}  // namespace sky
