/*
 * Polls the level manager until its completion panel shows, then raises the stored unlock level if
 * needed.
 */
#include "game/mission/ClassicUnlock.h"

#include <algorithm>

#include "engine/prefs/Prefs.h"
#include "game/mission/GameManager_AP.h"
#include "game/state/Keys.h"
#include "game/state/SceneRefs.h"

namespace sky {

namespace {
constexpr int kLastMenuLevel = 6;
}

void ClassicUnlock::registerType() {
    TypeRegistry::add<ClassicUnlock>("ClassicUnlock");
}

void ClassicUnlock::update() {
    if (recorded_) return;
    const GameManager_AP* level = GameManager_AP::instance.get();
    if (!level || !isShown(level->completeDialogue)) return;
    // Set before the fee check, so a level without a fee ends the polling too.
    recorded_ = true;
    if (GameManager_AP::entryFeeFor(level->current_Level).fee <= 0) return;
    // The offset of one makes current_Level the next menu level: 2 opens 2, while 7 is capped to
    // 6.
    const int next = std::min(level->current_Level, kLastMenuLevel);
    if (Prefs::getInt(keys::level_Unlocked) < next) Prefs::setInt(keys::level_Unlocked, next);
}

}  // namespace sky
