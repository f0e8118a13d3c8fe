/*
 * Each update turns the rigid body's speed into a chain of values, kph to displayV to speedMov,
 * and writes displayV to the label. onGui then draws the dial and turns the needle by the angle
 * that needleAngle derives from speedMov. Without a rigid body the speed counts as 0 and the
 * needle rests at stopAngle.
 */
#include "game/flight/speedometer.h"

#include <fmt/format.h>

#include <glm/geometric.hpp>

#include "engine/physics/Rigidbody.h"
#include "engine/render/Gui.h"
#include "engine/ui/Text.h"

namespace sky {

void speedometer::registerType() {
    TypeRegistry::add<speedometer>("speedometer")
        .field("mph", &speedometer::mph)
        .field("kph", &speedometer::kph)
        .field("displayV", &speedometer::displayV)
        .field("speed", &speedometer::speed)
        .field("dialTex", &speedometer::dialTex)
        .field("needleTex", &speedometer::needleTex)
        .field("topSpeed", &speedometer::topSpeed)
        .field("stopAngle", &speedometer::stopAngle)
        .field("topSpeedAngle", &speedometer::topSpeedAngle)
        .field("speedMov", &speedometer::speedMov)
        .field("speedText", &speedometer::speedText)
        .field("spText", &speedometer::spText);
}

void speedometer::start() {
    mph = 0;
    kph = 0;
    spText = speedText ? speedText->getComponent<Text>() : nullptr;
}

void speedometer::update() {
    const Rigidbody* body = getComponent<Rigidbody>();
    const double v = body ? glm::length(body->velocity()) : 0.0;
    const double dt = Time::deltaTime();
    // At a speed of 50 and a frame of 0.02 s, kph is 50 × 3.6 × 0.02 = 3.6, displayV is 36, the
    // label reads "36.000" and speedMov is 72.
    mph = v * 2.237 * dt;
    kph = v * 3.6 * dt;
    displayV = float(kph * 10);
    if (spText) {
        char digits[32];
        const auto end = fmt::format_to_n(digits, sizeof digits, "{:.3f}", displayV);
        spText->text.assign(digits, end.out);
    }
    speedMov = displayV * 2;
}

float speedometer::needleAngle() const {
    // A dial without a top speed would divide 0 by 0 at rest; it rests at stopAngle and any speed
    // takes it to the end, as a tiny top speed would.
    const float fraction = topSpeed != 0 ? speedMov / topSpeed : (speedMov > 0 ? 1.0f : 0.0f);
    return lerp(stopAngle, topSpeedAngle, fraction);
}

void speedometer::onGui(Gui& gui) {
    const float w = gui.screenWidth();
    const float h = gui.screenHeight();
    // Both sides come from the screen width, which keeps the dial square at any aspect ratio.
    const Rect dial{0.45f * w, 0.75f * h, 0.15f * w, 0.15f * w};
    gui.drawTexture(dial, dialTex.texture);

    const Vec2 pivot{dial.x + dial.width * 0.5f, dial.y + dial.width * 0.5f};
    // Later behaviours of the pass must not draw turned.
    Gui::ScopedMatrix keep(gui);
    // The dial is drawn before this turn and stays upright; only the needle drawn after it is
    // rotated.
    gui.rotateAroundPivot(needleAngle(), pivot);
    const Rect needle{pivot.x, pivot.y - float(needleTex.height / 2), 0.06f * w, needleTex.height * 0.5f};
    gui.drawTexture(needle, needleTex.texture);
}

}  // namespace sky
