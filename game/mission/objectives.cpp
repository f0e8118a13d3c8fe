/*
 * Publishes itself as Instance at start and hands its panel list, with the NewLevels key, to the
 * mode_progress function it shares with objectives_trainny.
 */
#include "game/mission/objectives.h"

#include "game/mission/ModeProgress.h"
#include "game/state/Keys.h"

namespace sky {

void objectives::registerType() {
    TypeRegistry::add<objectives>("objectives")
        .field("Objctive", &objectives::Objctive)
        .staticField("Instance", &objectives::Instance)
        .method("ShowObjective", &objectives::ShowObjective);
}

void objectives::start() {
    Instance = this;
}

void objectives::ShowObjective() {
    mode_progress::showObjective(Objctive, keys::NewLevels);
}

}  // namespace sky
