/*
 * Turns opposite to Rotate1; 360 updates make a full turn.
 */
#include "game/scenery/Rotate2.h"

namespace sky {

void Rotate2::registerType() {
    TypeRegistry::add<Rotate2>("Rotate2");
}

Rotate2::Rotate2() : FixedSpin(Vec3(0.0f, 0.0f, -1.0f)) {}

}  // namespace sky
