/*
 * Enabling the object starts an endless routine that lights the parts in a fixed order and clears
 * them together.
 */
#include "game/mission/ArrowMoving.h"

namespace sky {

void ArrowMoving::registerType() {
    TypeRegistry::add<ArrowMoving>("ArrowMoving")
        .field("arrowfill1", &ArrowMoving::arrowfill1)
        .field("arrowfill2", &ArrowMoving::arrowfill2)
        .field("arrowfill3", &ArrowMoving::arrowfill3)
        .field("arowlayer2", &ArrowMoving::arowlayer2)
        .field("arowlayer3", &ArrowMoving::arowlayer3)
        .routine("fill", &ArrowMoving::fill);
}

void ArrowMoving::onEnable() {
    startRoutine("fill");
}

Routine ArrowMoving::fill() {
    const Ref<GameObject>* order[] = {&arowlayer2, &arowlayer3, &arrowfill1, &arrowfill2, &arrowfill3};
    while (true) {
        for (const Ref<GameObject>* part : order) {
            // The wait comes before each part, so a cleared arrow stays dark for one step.
            co_await seconds(kStep);
            if (GameObject* o = part->get()) o->setActive(true);
        }
        // Holds the full arrow for one more step: five parts and this wait make a cycle of 6 x 0.2
        // = 1.2 s.
        co_await seconds(kStep);
        for (const Ref<GameObject>* part : order)
            if (GameObject* o = part->get()) o->setActive(false);
    }
}

}  // namespace sky
