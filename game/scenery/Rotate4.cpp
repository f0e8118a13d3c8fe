/*
 * Feeds FixedSpin a negative z step; 300 updates per turn.
 */
#include "game/scenery/Rotate4.h"

namespace sky {

void Rotate4::registerType() {
    TypeRegistry::add<Rotate4>("Rotate4");
}

Rotate4::Rotate4() : FixedSpin(Vec3(0.0f, 0.0f, -1.2f)) {}

}  // namespace sky
