/*
 * Turns the stick position into one roll and one forward step per call, so the caller's rate sets
 * the speed.
 */
#include "game/scenery/staring_rotation.h"

#include "game/flight/Aircraft_Handle.h"

namespace sky {

void staring_rotation::registerType() {
    TypeRegistry::add<staring_rotation>("staring_rotation")
        .method("staring_movement", &staring_rotation::staring_movement);
}

void staring_rotation::staring_movement() {
    // A stick at x = 0.5 rolls by -0.5.
    transform().rotate(Vec3(0, 0, -Aircraft_Handle::position.x));
    transform().translate(Vec3(0, 0, Aircraft_Handle::position.y));
}

}  // namespace sky
