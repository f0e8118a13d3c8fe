#pragma once
// What the pilot is doing, and what it flies to: the route items in order, then the landing zone.
#include <span>

#include "app/PilotAircraft.h"
#include "engine/core/Math.h"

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

/// The horizontal direction to fly through a route item at `item`: between the way in from `before`
/// and the way out to `after` (the next item), so that the turn for the next one starts already.
/// Without a next item, the way in; without a way in (`before` on the item), the way out.
Vec3 passDirection(Vec3 before, Vec3 item, const Vec3* after);

/// The height to fly towards an item: its own, raised or lowered within `slack` where the next item
/// (`after`) could not be reached from it climbing or descending at `climbDeg`.
float routeHeight(Vec3 position, Vec3 item, const Vec3* after, float climbDeg, float slack);

/// Throttle slider value for a phase: the slow aircraft fly at full throttle, the fast ones at the
/// speeds the slow ones reach, where the lag of their stick and attitude costs them as little room.
float throttleFor(PilotPhase phase, const AircraftTraits& aircraft);

/// Ground speeds flown, world units a second: along the route, on final and taxiing.
inline constexpr float kCruiseUnits = 20.0f;
inline constexpr float kFinalUnits = 8.0f;
inline constexpr float kTaxiUnits = 3.0f;
/// Whether the hold button is pressed in a phase.
bool holdFor(PilotPhase phase);

}  // namespace sky
