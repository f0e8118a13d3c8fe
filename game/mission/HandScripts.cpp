/*
 * Starting the component launches one coroutine that swaps two hint objects on timed waits and
 * then ends. The routine is started by its registered name, so the two strings must match.
 */
#include "game/mission/HandScripts.h"

#include "game/state/SceneRefs.h"

namespace sky {

void HandScripts::registerType() {
    TypeRegistry::add<HandScripts>("HandScripts")
        .field("Hand1", &HandScripts::Hand1)
        .field("Hand2", &HandScripts::Hand2)
        .routine("Hands", &HandScripts::Hands);
}

void HandScripts::start() {
    startRoutine("Hands");
}

Routine HandScripts::Hands() {
    co_await seconds(1);
    show(Hand1, true);
    co_await seconds(5);
    show(Hand1, false);
    show(Hand2, true);
    co_await seconds(3.5f);
    show(Hand2, false);
}

}  // namespace sky
