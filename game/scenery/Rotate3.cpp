/*
 * Feeds FixedSpin a z step; 240 updates make a turn.
 */
#include "game/scenery/Rotate3.h"

namespace sky {

void Rotate3::registerType() {
    TypeRegistry::add<Rotate3>("Rotate3");
}

Rotate3::Rotate3() : FixedSpin(Vec3(0.0f, 0.0f, 1.5f)) {}

}  // namespace sky
