/*
 * Drives the RedBox markers from two saved values: Currentlvl places them by the RedCircle
 * progress, and Color_CrntLevel by the chosen level in NewLevels.
 */
#include "game/menus/unlocking.h"

#include "engine/prefs/Prefs.h"
#include "game/menus/LevelButtons.h"
#include "game/state/Keys.h"

namespace sky {

void unlocking::registerType() {
    TypeRegistry::add<unlocking>("unlocking")
        .field("RedBox", &unlocking::RedBox)
        .field("objvtiv", &unlocking::objvtiv)
        .staticField("instance", &unlocking::instance)
        .method("Color_CrntLevel", &unlocking::Color_CrntLevel)
        .method("Currentlvl", &unlocking::Currentlvl);
}

void unlocking::start() {
    instance = this;
    Currentlvl();
}

void unlocking::Currentlvl() {
    LevelButtons::mark(RedBox, objvtiv, kPositions, Prefs::getInt(keys::RedCircle));
}

void unlocking::Color_CrntLevel() {
    const int chosen = Prefs::getInt(keys::NewLevels);
    // Levels count from 1 and list positions from 0: a chosen level of 3 lights RedBox[2] and
    // darkens the others, and 0 lights none.
    for (std::size_t k = 0; k < RedBox.size(); ++k)
        if (GameObject* o = RedBox[k].get()) o->setActive(chosen == int(k) + 1);
}

}  // namespace sky
