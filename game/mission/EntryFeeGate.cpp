/*
 * Checks once whether a level with a fee got under way, and shows a dialogue if it did not.
 */
#include "game/mission/EntryFeeGate.h"

#include "game/mission/GameManager_AP.h"
#include "game/state/SceneRefs.h"

namespace sky {

void EntryFeeGate::registerType() {
    TypeRegistry::add<EntryFeeGate>("EntryFeeGate").field("lifeDialogue", &EntryFeeGate::lifeDialogue);
}

void EntryFeeGate::update() {
    // Switching off first keeps this to one look, even when no level manager exists.
    setEnabled(false);
    const GameManager_AP* level = GameManager_AP::instance.get();
    if (!level) return;
    const bool feeLevel = GameManager_AP::entryFeeFor(level->current_Level).fee > 0;
    if (feeLevel && !level->isPlaying) show(lifeDialogue, true);
}

}  // namespace sky
