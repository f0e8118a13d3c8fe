/*
 * Filters trigger entries by tag and a one-shot flag, then runs the bound calls.
 */
#include "game/mission/EnterCalls.h"

#include "engine/physics/Collider.h"

namespace sky {

void EnterCalls::registerType() {
    TypeRegistry::add<EnterCalls>("EnterCalls")
        .field("tag", &EnterCalls::tag)
        .field("calls", &EnterCalls::calls)
        .field("everyTime", &EnterCalls::everyTime)
        .field("done", &EnterCalls::done);
}

void EnterCalls::onTriggerEnter(Collider& other) {
    if (!other.gameObject().compareTag(tag)) return;
    if (done && !everyTime) return;
    // Set before the calls run, so an entry they cause finds the flag already up.
    done = true;
    runBindings(calls, *this, "calls");
}

}  // namespace sky
