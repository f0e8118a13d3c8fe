/*
 * Feeds FixedSpin a negative y step; 72 updates make five turns.
 */
#include "game/scenery/Rotate7.h"

namespace sky {

void Rotate7::registerType() {
    TypeRegistry::add<Rotate7>("Rotate7");
}

Rotate7::Rotate7() : FixedSpin(Vec3(0.0f, -25.0f, 0.0f)) {}

}  // namespace sky
