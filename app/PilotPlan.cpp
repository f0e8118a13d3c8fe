#include "app/PilotPlan.h"

namespace sky {

int nextRouteItem(std::span<const RouteItemState> items) {
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].shown && !items[i].collected) return int(i);
    return -1;
}

float throttleFor(PilotPhase phase) {
    switch (phase) {
        case PilotPhase::Route:
        case PilotPhase::Approach:
            return 1.0f;
        case PilotPhase::Final:
            // Speed follows the throttle slowly; this is about what it has come down to at the runway,
            // and the hold button stops it from there within a short roll.
            return 0.8f;
        case PilotPhase::Taxi:
            return 0.3f;
        case PilotPhase::Stop:
            return 0.0f;
    }
    return 0.0f;
}

bool holdFor(PilotPhase phase) {
    return phase == PilotPhase::Stop;
}

}  // namespace sky
