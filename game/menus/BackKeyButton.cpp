/*
 * Every shown panel overwrites one shared claim during update, and lateUpdate clicks only for the
 * panel that still holds it.
 */
#include "game/menus/BackKeyButton.h"

#include "engine/input/Input.h"

namespace sky {

void BackKeyButton::registerType() {
    TypeRegistry::add<BackKeyButton>("BackKeyButton").field("backButton", &BackKeyButton::backButton);
}

void BackKeyButton::update() {
    if (!Input::getKeyDown(Key::Escape)) return;
    const Button* button = backButton.get();
    if (!button || !button->gameObject().activeInHierarchy() || !button->interactable) return;
    claimed_ = this;
    claimedFrame_ = Time::frameCount();
}

void BackKeyButton::lateUpdate() {
    if (claimed_ != this || claimedFrame_ != Time::frameCount()) return;
    // The claim is released before the click, so it is already free when the button's handlers
    // run.
    claimed_ = nullptr;
    if (Button* button = backButton.get()) button->click();
}

}  // namespace sky
