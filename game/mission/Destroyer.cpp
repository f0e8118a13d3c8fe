/*
 * Schedules Destruct from start when isDestructable is set; Destruct is also registered by name,
 * and it removes the game object, not just this component.
 */
#include "game/mission/Destroyer.h"

namespace sky {

void Destroyer::registerType() {
    TypeRegistry::add<Destroyer>("Destroyer")
        .field("isDestructable", &Destroyer::isDestructable)
        .field("DestroyAfter", &Destroyer::DestroyAfter)
        .method("Destruct", &Destroyer::Destruct);
}

void Destroyer::start() {
    if (isDestructable) invoke("Destruct", DestroyAfter);
}

void Destroyer::Destruct() {
    Runtime::destroy(&gameObject());
}

}  // namespace sky
