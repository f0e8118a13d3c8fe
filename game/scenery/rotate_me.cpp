/*
 * Feeds FixedSpin a negative z step; 72 updates per turn.
 */
#include "game/scenery/rotate_me.h"

namespace sky {

void rotate_me::registerType() {
    TypeRegistry::add<rotate_me>("rotate_me");
}

rotate_me::rotate_me() : FixedSpin(Vec3(0.0f, 0.0f, -5.0f)) {}

}  // namespace sky
