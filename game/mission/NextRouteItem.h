#pragma once
// Where the player should fly next: the first shown item of the live route, in flying order, and
// once every item is collected, the landing zone (the object tagged "landstay").
#include "engine/core/Core.h"

namespace sky {

/// Null when no route is live or every item is collected (or none is shown yet).
GameObject* nextRouteItem();

struct RouteTarget {
    GameObject* object = nullptr;
    bool landing = false;  // the landing zone, after the last item
};

/// The next route item or, after the last one, the landing zone. `landingZone` keeps the zone found
/// between calls, so the scene is searched for it only once.
RouteTarget nextRouteTarget(Ref<GameObject>& landingZone);

}  // namespace sky
