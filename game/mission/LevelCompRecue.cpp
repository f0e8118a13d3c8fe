/*
 * Passes the rescue pair of preference keys to the shared completion recorder when the panel's
 * behaviour starts.
 */
#include "game/mission/LevelCompRecue.h"

#include "game/mission/ModeProgress.h"
#include "game/state/Keys.h"

namespace sky {

void LevelCompRecue::registerType() {
    TypeRegistry::add<LevelCompRecue>("LevelCompRecue");
}

void LevelCompRecue::start() {
    mode_progress::recordCompletion(keys::R_NewLevels, keys::R_RedCircle);
}

}  // namespace sky
