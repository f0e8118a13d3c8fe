/*
 * Switches both arrows on when a collider tagged Player enters the trigger; it does not switch
 * them off again, and an unassigned arrow is skipped.
 */
#include "game/mission/ArrowLine1.h"

#include "engine/physics/Collider.h"

namespace sky {

void ArrowLine1::registerType() {
    TypeRegistry::add<ArrowLine1>("ArrowLine1")
        .field("Arrow1", &ArrowLine1::Arrow1)
        .field("Arrow2", &ArrowLine1::Arrow2);
}

void ArrowLine1::onTriggerEnter(Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    if (GameObject* a = Arrow1.get()) a->setActive(true);
    if (GameObject* a = Arrow2.get()) a->setActive(true);
}

}  // namespace sky
