/*
 * Applies the step given at construction on every update.
 */
#include "game/scenery/FixedSpin.h"

namespace sky {

void FixedSpin::update() {
    transform().rotate(step_);
}

}  // namespace sky
