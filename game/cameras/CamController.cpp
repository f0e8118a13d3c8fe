/*
 * Each frame reads a tilt input, turns it into three goal angles and moves `rot` part of the way
 * there, by a fraction that grows with frame time. `input.x` drives both heading and bank,
 * `input.y` drives pitch alone.
 */
#include "game/cameras/CamController.h"

#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "game/cameras/AccelerometerCalibrator.h"

namespace sky {
namespace {

// Goal per unit of input and easing rate (per second) of each tilt angle.
constexpr float kPitchPerInput = 45, kPitchRate = 1.75f;
constexpr float kHeadingPerInput = 70, kHeadingRate = 1.5f;
constexpr float kBankPerInput = 50, kBankRate = 1.5f;

}  // namespace

void CamController::registerType() {
    TypeRegistry::add<CamController>("CamController")
        .field("rot", &CamController::rot)
        .field("startPos", &CamController::startPos)
        .field("input", &CamController::input);
}

void CamController::start() {
    rot = transform().localEulerAngles();
    startPos = rot;
}

void CamController::update() {
    if (Application::isMobilePlatform()) {
        input = AccelerometerCalibrator::CalliberatedInput;
    } else {
        input = {Input::getAxis("Horizontal"), Input::getAxis("Vertical"), 0};
    }
    // Returning here leaves `rot` frozen, not reset, so the lean resumes from its last value above
    // the limit.
    if (transform().position().y <= kGroundHeight) {
        transform().setLocalEulerAngles(startPos);
        return;
    }
    const float dt = Time::deltaTime();
    // Example: `input.y` 0.2 asks for 9°, and a 0.02 s frame covers 3.5% of the way.
    rot.x = lerpAngle(rot.x, input.y * kPitchPerInput, dt * kPitchRate);
    rot.y = lerpAngle(rot.y, input.x * kHeadingPerInput, dt * kHeadingRate);
    rot.z = lerpAngle(rot.z, input.x * kBankPerInput, dt * kBankRate);
    transform().setLocalEulerAngles(rot);
}

}  // namespace sky
