#pragma once
// What the pilot is doing, and what it flies to: the route items in order, then the landing zone.
#include <span>

namespace sky {

enum class PilotPhase {
    Route,     ///< to the next route item
    Approach,  ///< to the point where the final approach to the landing zone begins
    Final,     ///< down the approach line to the runway
    Taxi,      ///< on the runway short of the landing zone
    Stop,      ///< on the runway in the landing zone: braking to a stop
};

struct RouteItemState {
    bool shown = false;      ///< active in the hierarchy
    bool collected = false;  ///< flown through (or removed)
};

/// The route item to fly to: the first one shown and not yet collected, in route order; −1 for none.
int nextRouteItem(std::span<const RouteItemState> items);

/// Throttle slider value for a phase.
float throttleFor(PilotPhase phase);
/// Whether the hold button is pressed in a phase.
bool holdFor(PilotPhase phase);

}  // namespace sky
