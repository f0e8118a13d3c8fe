#include "app/web/WebInput.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <cmath>

#include "app/web/MotionReading.h"
#include "engine/platform/Application.h"

namespace sky {
namespace {

EM_JS(int, screenAngle, (), {
    if (screen.orientation && typeof screen.orientation.angle == "number") return screen.orientation.angle;
    return typeof window.orientation == "number" ? window.orientation : 0;
});

// The toolchain's html5 library never fills supportedFields; a field the browser left out reads as
// NaN, and a device without a sensor (a desktop browser) sends only such readings.
EM_BOOL onMotion(int, const EmscriptenDeviceMotionEvent* e, void* self) {
    const glm::vec3 raw(float(e->accelerationIncludingGravityX), float(e->accelerationIncludingGravityY),
                        float(e->accelerationIncludingGravityZ));
    if (!std::isfinite(raw.x) || !std::isfinite(raw.y) || !std::isfinite(raw.z)) return EM_FALSE;
    static_cast<WebInput*>(self)->setMotion(accelerometerFromMotion(raw, screenAngle()));
    return EM_FALSE;
}

bool steeringKeysHeld(const TiltWish& wish) {
    return wish.right != 0.0f || wish.noseUp != 0.0f;
}

}  // namespace

WebInput::WebInput() {
    emscripten_set_devicemotion_callback(this, EM_FALSE, onMotion);
}

void WebInput::pressBack() {
    backPending_ = true;
}

void WebInput::setMotion(glm::vec3 reading) {
    // A device that reports motion is held in the hands: the tilt cameras read the tilt reference.
    if (!hasMotion_) Application::setMobilePlatform(true);
    hasMotion_ = true;
    motion_ = reading;
}

void WebInput::read(RawInput& frame) {
    const bool keysSteer = steeringKeysHeld(sdl_.tiltWish());
    sdl_.read(frame);
    if (hasMotion_ && !keysSteer) frame.acceleration = motion_;
    if (backPending_) {
        frame.keysPressed[std::size_t(Key::Escape)] = true;
        backPending_ = false;
    }
}

}  // namespace sky
