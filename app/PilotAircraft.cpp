/*
 * Turns an aircraft's distance multiplier into speed and turn figures, and tests with them whether
 * a point can be turned for directly.
 */
#include "app/PilotAircraft.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "game/flight/HeliController.h"

namespace sky {

float AircraftTraits::turnRadius() const {
    // Speed cancels out of units per second over radians per second: at multiplier 1, 10 /
    // radians(25.3) gives about 22.7 units.
    return unitsPerSpeed / glm::radians(turnDegPerSpeed);
}

float AircraftTraits::throttleFor(float unitsPerSecond, float lo, float hi) const {
    return std::clamp(unitsPerSecond / unitsPerSpeed, lo, hi);
}

AircraftTraits AircraftTraits::of(int distanceMultiplier) {
    AircraftTraits t;
    t.unitsPerSpeed = kUnitsPerMultiplier * float(std::max(distanceMultiplier, 1));
    t.turnDegPerSpeed = kTurnDegPerStick * kFullTurnStick;
    return t;
}

AircraftTraits AircraftTraits::of(const HeliController& heli) {
    return of(heli.isPlane_Exspeed);
}

bool withinTurn(Vec3 forward, Vec3 from, Vec3 to, float radius, float slack) {
    // The tiny z keeps a vertical heading from being normalized as a zero vector.
    const Vec3 ahead = glm::normalize(Vec3(forward.x, 0, forward.z) + Vec3(0, 0, 1e-6f));
    const Vec3 right(ahead.z, 0, -ahead.x);
    const Vec3 offset(to.x - from.x, 0, to.z - from.z);
    const float side = glm::dot(offset, right) >= 0 ? 1.0f : -1.0f;
    // The circle lies on the point's own side, its centre relative to `from`.
    const Vec3 centre = right * (side * radius);
    return glm::length(offset - centre) >= radius + slack;
}

}  // namespace sky
