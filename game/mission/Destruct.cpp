/*
 * Offers one method, callable by name, that destroys the game object carrying it.
 */
#include "game/mission/Destruct.h"

namespace sky {

void Destruct::registerType() {
    TypeRegistry::add<Destruct>("Destruct").method("DestroyCurrentPanel", &Destruct::DestroyCurrentPanel);
}

void Destruct::DestroyCurrentPanel() {
    Runtime::destroy(&gameObject());
}

}  // namespace sky
