/*
 * Swaps the visibility of two arrow meshes on a repeating timer: each tick flips isActive, which
 * Arrow1 follows and Arrow2 opposes.
 */
#include "game/mission/animateArrow.h"

namespace sky {

void animateArrow::registerType() {
    TypeRegistry::add<animateArrow>("animateArrow")
        .field("Arrow1", &animateArrow::Arrow1)
        .field("Arrow2", &animateArrow::Arrow2)
        .field("isActive", &animateArrow::isActive)
        .method("animate_Arrow", &animateArrow::animate_Arrow);
}

void animateArrow::start() {
    invokeRepeating("animate_Arrow", kPeriod, kPeriod);
}

void animateArrow::animate_Arrow() {
    // Flipped before use, so from the default true the first tick hides Arrow1 and shows Arrow2.
    isActive = !isActive;
    if (MeshRenderer* r = Arrow1.get()) r->setEnabled(isActive);
    if (MeshRenderer* r = Arrow2.get()) r->setEnabled(!isActive);
}

}  // namespace sky
