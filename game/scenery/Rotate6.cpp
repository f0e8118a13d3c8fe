/*
 * Feeds FixedSpin a negative y step; 24 updates per turn.
 */
#include "game/scenery/Rotate6.h"

namespace sky {

void Rotate6::registerType() {
    TypeRegistry::add<Rotate6>("Rotate6");
}

Rotate6::Rotate6() : FixedSpin(Vec3(0.0f, -15.0f, 0.0f)) {}

}  // namespace sky
