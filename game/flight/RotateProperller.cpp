/*
 * Spins its object by a fixed step each frame, for as long as a stored flag reads 0.
 */
#include "game/flight/RotateProperller.h"

#include "engine/prefs/Prefs.h"
#include "game/state/Keys.h"

namespace sky {

void RotateProperller::registerType() {
    TypeRegistry::add<RotateProperller>("RotateProperller").field("speed", &RotateProperller::speed);
}

void RotateProperller::start() {
    // A nonzero value already stored would keep update returning early.
    Prefs::setInt(keys::Failed, 0);
}

void RotateProperller::update() {
    if (Prefs::getInt(keys::Failed) != 0) return;
    transform().rotate(Vec3(0, 0, speed));
}

}  // namespace sky
