/*
 * Queues destroyMe by its registered name at start; that call destroys the whole object, not just
 * this behaviour.
 */
#include "game/mission/destroyThis.h"

namespace sky {

void destroyThis::registerType() {
    TypeRegistry::add<destroyThis>("destroyThis").method("destroyMe", &destroyThis::destroyMe);
}

void destroyThis::start() {
    invoke("destroyMe", kLifetime);
}

void destroyThis::destroyMe() {
    Runtime::destroy(&gameObject());
}

}  // namespace sky
