/*
 * Shows scenery objects according to the tag of the collider that enters the trigger.
 */
#include "game/mission/city.h"

#include "engine/physics/Collider.h"
#include "game/state/SceneRefs.h"

namespace sky {

void city::registerType() {
    TypeRegistry::add<city>("city")
        .field("city2", &city::city2)
        .field("city3", &city::city3)
        .field("city4", &city::city4)
        .field("city5", &city::city5);
}

void city::onTriggerEnter(Collider& other) {
    const GameObject& entering = other.gameObject();
    if (entering.compareTag("Dabba")) show(city2);
    if (entering.compareTag("city3")) show(city3);
    // Tags and field names do not pair up: Dabba shows city2, while City2 shows both city4 and
    // city5.
    if (entering.compareTag("City2")) {
        show(city4);
        show(city5);
    }
}

}  // namespace sky
