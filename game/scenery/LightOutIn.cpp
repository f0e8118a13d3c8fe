#include "game/scenery/LightOutIn.h"

namespace sky {

void LightOutIn::registerType() {
    TypeRegistry::add<LightOutIn>("LightOutIn").field("finish", &LightOutIn::finish);
}

void LightOutIn::start() {
    light = getComponent<Light>();
    reverse = false;
}

void LightOutIn::update() {
    if (!light) return;
    // Finish mode keeps its own, slower band; left to grow it would flood the scene with light.
    const float speed = finish ? kFinishSpeed : kPulseSpeed;
    const float low = finish ? kFinishLow : kPulseLow;
    const float high = finish ? kFinishHigh : kPulseHigh;
    light->range += (reverse ? -speed : speed) * Time::deltaTime();
    if (light->range >= high) reverse = true;
    if (light->range <= low) reverse = false;
}

}  // namespace sky
