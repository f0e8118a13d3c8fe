/*
 * Checks the shared completion flag every frame, so a shot that gets hidden after completion is
 * activated again on the next update.
 */
#include "game/cameras/CompletionShot.h"

#include "game/mission/GameManager_AP.h"

namespace sky {

void CompletionShot::registerType() {
    TypeRegistry::add<CompletionShot>("CompletionShot").field("shot", &CompletionShot::shot);
}

void CompletionShot::update() {
    if (!GameManager_AP::isComplete) return;
    if (GameObject* object = shot.get(); object && !object->activeSelf()) object->setActive(true);
}

}  // namespace sky
