/*
 * Slides the camera by an offset that a tracked finger or an automatic drift changes. Each update
 * first reads the touches through retouching, which sets `isTouch`, `scroleFactor` and `moveX`,
 * then advances `moveX` and copies it to `MoveX_new` only while it lies inside the window. Outside
 * the window `MoveX_new` keeps its last value, so the camera stands still there. The position is
 * set from the offsets before the camera turns to its target.
 */
#include "game/cameras/SmoothMouseLook.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Application.h"

namespace sky {
namespace {

constexpr float kDragFactor = 0.1f;
constexpr float kFollowRate = 1.5f;

}  // namespace

void SmoothMouseLook::registerType() {
    TypeRegistry::add<SmoothMouseLook>("SmoothMouseLook")
        .field("Look_At", &SmoothMouseLook::Look_At)
        .field("MoveY_new", &SmoothMouseLook::MoveY_new)
        .field("MoveX_new", &SmoothMouseLook::MoveX_new)
        .field("scroleFactor", &SmoothMouseLook::scroleFactor)
        .field("isTouch", &SmoothMouseLook::isTouch)
        .field("originalPosition", &SmoothMouseLook::originalPosition)
        .field("myTransform", &SmoothMouseLook::myTransform)
        .field("recTpos", &SmoothMouseLook::recTpos)
        .field("touchFingerId", &SmoothMouseLook::touchFingerId)
        .field("lastTouch", &SmoothMouseLook::lastTouch)
        .field("moveX", &SmoothMouseLook::moveX)
        .staticField("instance", &SmoothMouseLook::instance);
}

SmoothMouseLook::SmoothMouseLook() {
    // Measured once, so a later change of screen size does not move the area. On a screen of 800
    // by 450 pixels it begins at y 99 and is 440 high.
    const float w = float(Screen::width());
    const float h = float(Screen::height());
    // The height follows the width, as the showcase was laid out.
    recTpos = {0, 0.22f * h, w, 0.55f * w};
}

// The remainder keeps the sign of the angle: 370 becomes 10 and -370 becomes -10 before the limits
// apply.
float SmoothMouseLook::ClampAngle(float angle, float min, float max) {
    const float a = std::fmod(angle, 360.0f);
    if (a < min) return min;
    if (a > max) return max;
    return a;
}

void SmoothMouseLook::onEnable() {
    instance = this;
}

void SmoothMouseLook::start() {
    // Keeps physics from turning the camera, whose rotation is set by lookAt; the constraints
    // already present are kept.
    if (Rigidbody* body = getComponent<Rigidbody>())
        body->constraints = body->constraints | RigidbodyConstraints::FreezeRotation;
    myTransform = &transform();
    originalPosition = transform().localPosition();
}

bool SmoothMouseLook::inWindow() const {
    // With a starting x of 295, for example, `moveX` may lie strictly between -13 and 13.
    const float x = moveX + originalPosition.x;
    return x > kWindowLow && x < kWindowHigh;
}

// Leaves `scroleFactor` and `moveX` alone, so after a drag the drift carries on from the same
// offset in the same direction.
void SmoothMouseLook::stopTracking() {
    touchFingerId = -1;
    isTouch = false;
    lastTouch = {0, 0};
}

void SmoothMouseLook::retouching() {
    const float dt = Time::deltaTime();
    for (const Touch& touch : Input::touches()) {
        const bool tracked = float(touch.fingerId) == touchFingerId;
        if (recTpos.contains(touch.position)) {
            if (touch.phase == TouchPhase::Began) {
                isTouch = true;
                // A further finger does not take over while one is tracked.
                if (touchFingerId == -1) {
                    touchFingerId = float(touch.fingerId);
                    lastTouch = touch.position;
                }
            } else if (tracked && touch.phase == TouchPhase::Moved) {
                const float d = touch.position.x - lastTouch.x;
                lastTouch = touch.position;
                scroleFactor = d >= 0 ? kDragFactor : -kDragFactor;
                // Eases `moveX` towards the size of the latest finger step rather than adding the
                // step to it; a frame of 0.02 s covers 0.03 of the difference.
                moveX = lerp(moveX, d, dt * kFollowRate);
            }
        }
        // The tracked finger may leave the area and still end the drag.
        if (tracked && (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled))
            stopTracking();
    }
}

void SmoothMouseLook::update() {
    // While time stands still neither touches nor drift are handled, and the camera keeps its
    // place.
    if (Time::timeScale() <= 0 || Time::smoothDeltaTime() <= 0) return;
    retouching();
    const float dt = Time::deltaTime();
    if (isTouch) {
        // At a factor of 0.1 this moves 3 units per second, against 2.25 for the free drift below.
        moveX = std::clamp(moveX + scroleFactor * 3 * dt * 10, kDragMin, kDragMax);
        if (inWindow()) {
            MoveX_new = moveX;
        } else {
            // Stops the push at the window's end until the finger moves again or is lifted.
            scroleFactor = 0;
        }
    } else {
        moveX += scroleFactor * 1.5f * dt * 15;
        if (inWindow()) {
            // Only a drift heading further out is turned round. One already heading back keeps its
            // direction until it is inside again, otherwise it would flip every frame at the end.
            MoveX_new = moveX;
        } else if ((moveX > 0 && scroleFactor > 0) || (moveX < 0 && scroleFactor < 0)) {
            scroleFactor = -scroleFactor;  // turn back at the window's end
        } else if (scroleFactor == 0) {
            // A drag that stopped at the end leaves the factor at 0, so the drift needs a new
            // start; if this direction leads outwards, the next frame reverses it.
            scroleFactor = kDragFactor;
        }
    }
    transform().setPosition(
        {originalPosition.x - MoveX_new, originalPosition.y - MoveY_new, originalPosition.z});
    if (Transform* look = Look_At.get()) transform().lookAt(look->position());
}

}  // namespace sky
