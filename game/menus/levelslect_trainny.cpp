/*
 * Hides the play button and publishes the instance at start, then leaves the choice of enabled
 * buttons to LevelButtons and the T_RedCircle key.
 */
#include "game/menus/levelslect_trainny.h"

#include "game/menus/LevelButtons.h"
#include "game/state/Keys.h"

namespace sky {

void levelslect_trainny::registerType() {
    TypeRegistry::add<levelslect_trainny>("levelslect_trainny")
        .field("lvlss", &levelslect_trainny::lvlss)
        .field("levelSelectBtn_trainny", &levelslect_trainny::levelSelectBtn_trainny)
        .staticField("instance", &levelslect_trainny::instance);
}

void levelslect_trainny::start() {
    if (GameObject* b = levelSelectBtn_trainny.get()) b->setActive(false);
    instance = this;
    LevelButtons::enableCompleted(lvlss, keys::T_RedCircle);
}

// Repeats the call from start each frame, so a change of the saved value shows without reopening
// the list.
void levelslect_trainny::update() {
    LevelButtons::enableCompleted(lvlss, keys::T_RedCircle);
}

}  // namespace sky
