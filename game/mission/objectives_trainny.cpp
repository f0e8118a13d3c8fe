/*
 * Works as objectives does, but with its own panel list and Instance and with the T_NewLevels key,
 * so the two lists follow separate keys.
 */
#include "game/mission/objectives_trainny.h"

#include "game/mission/ModeProgress.h"
#include "game/state/Keys.h"

namespace sky {

void objectives_trainny::registerType() {
    TypeRegistry::add<objectives_trainny>("objectives_trainny")
        .field("Objctive", &objectives_trainny::Objctive)
        .staticField("Instance", &objectives_trainny::Instance)
        .method("ShowObjective", &objectives_trainny::ShowObjective);
}

void objectives_trainny::start() {
    // If a second one starts, it replaces the first here.
    Instance = this;
}

void objectives_trainny::ShowObjective() {
    mode_progress::showObjective(Objctive, keys::T_NewLevels);
}

}  // namespace sky
