/*
 * The flag is set before the object is hidden and checked on every enable, so a later activation
 * is undone at once.
 */
#include "game/mission/OneTimeButton.h"

namespace sky {

void OneTimeButton::registerType() {
    TypeRegistry::add<OneTimeButton>("OneTimeButton")
        .field("spent", &OneTimeButton::spent)
        .method("spend", &OneTimeButton::spend);
}

void OneTimeButton::onEnable() {
    if (spent) gameObject().setActive(false);
}

void OneTimeButton::spend() {
    spent = true;
    gameObject().setActive(false);
}

}  // namespace sky
