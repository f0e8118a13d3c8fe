#include "app/PilotPlan.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace sky {
namespace {

Vec3 flatUnit(Vec3 v, Vec3 otherwise) {
    v.y = 0;
    const float length = glm::length(v);
    return length > 1e-4f ? v / length : otherwise;
}

float flatDistance(Vec3 a, Vec3 b) {
    return glm::length(Vec3(b.x - a.x, 0, b.z - a.z));
}

}  // namespace

Vec3 passDirection(Vec3 before, Vec3 item, const Vec3* after) {
    const Vec3 none(0, 0, 0);
    const Vec3 in = flatUnit(item - before, none);
    const Vec3 out = after ? flatUnit(*after - item, none) : none;
    if (in == none) return out == none ? Vec3(0, 0, 1) : out;
    return flatUnit(in + out, in);
}

float routeHeight(Vec3 position, Vec3 item, const Vec3* after, float climbDeg, float slack) {
    if (!after) return item.y;
    // Between the lowest and the highest height from which the next item is still reached in time.
    const float reach =
        (flatDistance(position, item) + flatDistance(item, *after)) * std::tan(glm::radians(climbDeg));
    const float wanted = std::clamp(item.y, after->y - reach, after->y + reach);
    return item.y + std::clamp(wanted - item.y, -slack, slack);
}

int nextRouteItem(std::span<const RouteItemState> items) {
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].shown && !items[i].collected) return int(i);
    return -1;
}

float throttleFor(PilotPhase phase, const AircraftTraits& aircraft) {
    switch (phase) {
        case PilotPhase::Route:
        case PilotPhase::Approach:
            return aircraft.throttleFor(kCruiseUnits, 0.35f, 1.0f);
        case PilotPhase::Final:
            // Speed follows the throttle slowly; this is about what it has come down to at the runway,
            // and the hold button stops it from there within a short roll. Never below the fuller pitch
            // range (0.3), well clear of the stall (0.1).
            return aircraft.throttleFor(kFinalUnits, 0.35f, 0.8f);
        case PilotPhase::Taxi:
            // Fast enough that the stick still steers (above 0.1).
            return aircraft.throttleFor(kTaxiUnits, 0.15f, 0.3f);
        case PilotPhase::Stop:
            return 0.0f;
    }
    return 0.0f;
}

bool holdFor(PilotPhase phase) {
    return phase == PilotPhase::Stop;
}

}  // namespace sky
