/*
 * Registers the four binding lists under the names scene files use; the pointer handlers in the
 * header run them.
 */
#include "engine/ui/EventTrigger.h"

#include "engine/core/TypeRegistry.h"

namespace sky {

void EventTrigger::registerType() {
    TypeRegistry::add<EventTrigger>("EventTrigger")
        .field("pointerDown", &EventTrigger::pointerDown)
        .field("pointerUp", &EventTrigger::pointerUp)
        .field("pointerEnter", &EventTrigger::pointerEnter)
        .field("pointerExit", &EventTrigger::pointerExit);
}

}  // namespace sky
