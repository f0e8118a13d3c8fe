/*
 * Passes the training pair of preference keys to the shared completion recorder, which holds all
 * the counting rules.
 */
#include "game/mission/Levelcomplete_trainny.h"

#include "game/mission/ModeProgress.h"
#include "game/state/Keys.h"

namespace sky {

void Levelcomplete_trainny::registerType() {
    TypeRegistry::add<Levelcomplete_trainny>("Levelcomplete_trainny");
}

void Levelcomplete_trainny::start() {
    mode_progress::recordCompletion(keys::T_NewLevels, keys::T_RedCircle);
}

}  // namespace sky
