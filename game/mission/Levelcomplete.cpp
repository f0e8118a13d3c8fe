/*
 * Passes the missions pair of preference keys to the shared completion recorder when the panel's
 * behaviour starts.
 */
#include "game/mission/Levelcomplete.h"

#include "game/mission/ModeProgress.h"
#include "game/state/Keys.h"

namespace sky {

void Levelcomplete::registerType() {
    TypeRegistry::add<Levelcomplete>("Levelcomplete");
}

void Levelcomplete::start() {
    mode_progress::recordCompletion(keys::NewLevels, keys::RedCircle);
}

}  // namespace sky
