/*
 * Feeds FixedSpin a negative y step; 80 updates per turn.
 */
#include "game/scenery/Rotate5.h"

namespace sky {

void Rotate5::registerType() {
    TypeRegistry::add<Rotate5>("Rotate5");
}

Rotate5::Rotate5() : FixedSpin(Vec3(0.0f, -4.5f, 0.0f)) {}

}  // namespace sky
