/*
 * Polls the level manager's class-wide end flags in its update, so it needs no reference to the
 * manager.
 */
#include "game/mission/HiddenOnLevelEnd.h"

#include "game/mission/GameManager_AP.h"

namespace sky {

void HiddenOnLevelEnd::registerType() {
    TypeRegistry::add<HiddenOnLevelEnd>("HiddenOnLevelEnd");
}

void HiddenOnLevelEnd::update() {
    if (GameManager_AP::isFailed || GameManager_AP::isComplete) gameObject().setActive(false);
}

}  // namespace sky
