/*
 * Registers the button list as a named field; nothing else runs.
 */
#include "game/flight/JoyBtns_On.h"

namespace sky {

void JoyBtns_On::registerType() {
    TypeRegistry::add<JoyBtns_On>("JoyBtns_On").field("JoyBtns", &JoyBtns_On::JoyBtns);
}

}  // namespace sky
