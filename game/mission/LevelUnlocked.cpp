#include "game/mission/LevelUnlocked.h"

#include "engine/prefs/Prefs.h"
#include "game/state/Keys.h"

namespace sky {

void LevelUnlocked::registerType() {
    TypeRegistry::add<LevelUnlocked>("LevelUnlocked").field("levels", &LevelUnlocked::levels);
}

void LevelUnlocked::start() {
    const int n = Prefs::getInt(keys::NewLevels);
    const int item = n > 7 ? n - 8 : n - 2;
    // Below level 2 or past the list there is no marker to show.
    if (item < 0 || item >= int(levels.size())) return;
    if (GameObject* marker = levels[std::size_t(item)].get()) marker->setActive(true);
}

}  // namespace sky
