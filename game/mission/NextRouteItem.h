#pragma once
// The route item the player should fly to: the first shown item of the live route, in flying order.
#include "engine/core/Core.h"

namespace sky {

/// Null when no route is live or every item is collected (or none is shown yet).
GameObject* nextRouteItem();

}  // namespace sky
