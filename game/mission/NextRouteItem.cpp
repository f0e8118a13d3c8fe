/*
 * Picks the current target from the live route on each call, with the landing zone as the last
 * stage.
 */
#include "game/mission/NextRouteItem.h"

#include "game/mission/Follow_Checkpoints.h"

namespace sky {

GameObject* nextRouteItem() {
    const Follow_Checkpoints* route = Follow_Checkpoints::Chk_instance.get();
    if (!route) return nullptr;
    for (const Ref<GameObject>& item : route->checkpoints)
        if (GameObject* shown = item.get(); shown && shown->activeInHierarchy()) return shown;
    return nullptr;
}

RouteTarget nextRouteTarget(Ref<GameObject>& landingZone) {
    if (GameObject* item = nextRouteItem()) return {item, false};
    const Follow_Checkpoints* route = Follow_Checkpoints::Chk_instance.get();
    // No shown item can also mean the route has not appeared yet, so the landing zone waits until
    // the route's counter reaches the item count.
    if (!route || route->checkpoints.empty() || route->value < int(route->checkpoints.size())) return {};
    GameObject* zone = landingZone.get();
    if (!zone || !zone->activeInHierarchy()) {
        zone = GameObject::findWithTag("landstay");
        landingZone = zone;
    }
    return {zone, zone != nullptr};
}

}  // namespace sky
