/*
 * Feeds FixedSpin a z step; 360 updates make a turn.
 */
#include "game/scenery/Rotate1.h"

namespace sky {

void Rotate1::registerType() {
    TypeRegistry::add<Rotate1>("Rotate1");
}

Rotate1::Rotate1() : FixedSpin(Vec3(0.0f, 0.0f, 1.0f)) {}

}  // namespace sky
