/*
 * Places the marker once at start by handing the saved R_RedCircle value and both object lists to
 * LevelButtons::mark; Currentlvl is also registered by name, so it can be run again when that
 * value has changed.
 */
#include "game/menus/Rescue.h"

#include "engine/prefs/Prefs.h"
#include "game/menus/LevelButtons.h"
#include "game/state/Keys.h"

namespace sky {

void Rescue::registerType() {
    TypeRegistry::add<Rescue>("Rescue")
        .field("RedBox", &Rescue::RedBox)
        .field("objvtiv", &Rescue::objvtiv)
        .staticField("instance", &Rescue::instance)
        .method("Currentlvl", &Rescue::Currentlvl);
}

void Rescue::start() {
    instance = this;
    Currentlvl();
}

void Rescue::Currentlvl() {
    LevelButtons::mark(RedBox, objvtiv, kPositions, Prefs::getInt(keys::R_RedCircle));
}

}  // namespace sky
