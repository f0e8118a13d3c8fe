/*
 * Scales the turn by the frame's time, so its speed ignores the frame rate; no object, no turn.
 */
#include "game/flight/HeliGhumayoo.h"

namespace sky {

void HeliGhumayoo::registerType() {
    TypeRegistry::add<HeliGhumayoo>("HeliGhumayoo").field("fly", &HeliGhumayoo::fly);
}

void HeliGhumayoo::update() {
    if (fly) fly->transform().rotate(Vec3(0, kDegreesPerSecond * Time::deltaTime(), 0));
}

}  // namespace sky
