/*
 * Hides its object through one flag: the timed routine and the Escape key only set is_active, and
 * update acts on it.
 */
#include "game/mission/disable_this.h"

#include "engine/input/Input.h"

namespace sky {

void disable_this::registerType() {
    TypeRegistry::add<disable_this>("disable_this")
        .field("is_active", &disable_this::is_active)
        .routine("disable_obj", &disable_this::disable_obj);
}

void disable_this::onEnable() {
    startRoutine("disable_obj");
}

Routine disable_this::disable_obj() {
    co_await seconds(kShownFor);
    is_active = true;
}

void disable_this::update() {
    if (Input::getKeyDown(Key::Escape)) is_active = true;
    if (is_active) gameObject().setActive(false);
}

void disable_this::onDisable() {
    // Ends a wait that is still running and clears the flag, so the next showing gets its full 4
    // s.
    stopAllRoutines();
    is_active = false;
}

}  // namespace sky
