/*
 * Hides the play button, publishes itself as instance and passes the RedCircle key to LevelButtons
 * to enable the buttons. This happens once at start, so a later change of the saved value is not
 * followed here.
 */
#include "game/menus/levelslect_AP.h"

#include "game/menus/LevelButtons.h"
#include "game/state/Keys.h"

namespace sky {

void levelslect_AP::registerType() {
    TypeRegistry::add<levelslect_AP>("levelslect_AP")
        .field("lvlss", &levelslect_AP::lvlss)
        .field("levelSelectBtn_mission", &levelslect_AP::levelSelectBtn_mission)
        .staticField("instance", &levelslect_AP::instance);
}

void levelslect_AP::start() {
    if (GameObject* b = levelSelectBtn_mission.get()) b->setActive(false);
    instance = this;
    LevelButtons::enableCompleted(lvlss, keys::RedCircle);
}

}  // namespace sky
