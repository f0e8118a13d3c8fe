/*
 * Hands the rescue buttons and one progress key to the shared LevelButtons helper, once at start
 * and again on every update, so the class keeps no progress of its own.
 */
#include "game/menus/RecueLevelSelect.h"

#include "game/menus/LevelButtons.h"
#include "game/state/Keys.h"

namespace sky {

void RecueLevelSelect::registerType() {
    TypeRegistry::add<RecueLevelSelect>("RecueLevelSelect")
        .field("lvlss", &RecueLevelSelect::lvlss)
        .field("levelSelectBtn_rescue", &RecueLevelSelect::levelSelectBtn_rescue)
        .staticField("instance", &RecueLevelSelect::instance);
}

void RecueLevelSelect::start() {
    instance = this;
    LevelButtons::enableCompleted(lvlss, keys::R_RedCircle);
}

void RecueLevelSelect::update() {
    LevelButtons::enableCompleted(lvlss, keys::R_RedCircle);
}

}  // namespace sky
