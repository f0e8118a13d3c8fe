/*
 * Publishes itself as instance and has LevelButtons::mark place the marker from the saved
 * T_RedCircle value. This runs once at start; Currentlvl is registered by name so that it can be
 * repeated after the value changes.
 */
#include "game/menus/unlocking_trainny.h"

#include "engine/prefs/Prefs.h"
#include "game/menus/LevelButtons.h"
#include "game/state/Keys.h"

namespace sky {

void unlocking_trainny::registerType() {
    TypeRegistry::add<unlocking_trainny>("unlocking_trainny")
        .field("RedBox", &unlocking_trainny::RedBox)
        .field("objvtiv", &unlocking_trainny::objvtiv)
        .staticField("instance", &unlocking_trainny::instance)
        .method("Currentlvl", &unlocking_trainny::Currentlvl);
}

void unlocking_trainny::start() {
    instance = this;
    Currentlvl();
}

void unlocking_trainny::Currentlvl() {
    LevelButtons::mark(RedBox, objvtiv, kPositions, Prefs::getInt(keys::T_RedCircle));
}

}  // namespace sky
