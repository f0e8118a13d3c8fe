#pragma once
// How an aircraft answers the pilot's inputs, as the pilot plans with it. Forward motion and turn rate
// both grow with the speed factor, so the tightest turn has one radius at every speed; flying slower
// only shortens the distance covered while the smoothed stick and attitude catch up.
#include "engine/core/Math.h"

namespace sky {

class HeliController;

struct AircraftTraits {
    /// World units a second per unit of the speed factor.
    float unitsPerSpeed = 10;
    /// Heading degrees a second per unit of speed with the tilt held fully to one side.
    float turnDegPerSpeed = 25;

    /// Radius of the tightest turn, world units.
    float turnRadius() const;
    /// The throttle value whose settled speed covers `unitsPerSecond`, kept within [lo, hi].
    float throttleFor(float unitsPerSecond, float lo, float hi) const;

    /// The traits of an aircraft with this distance multiplier (`isPlane_Exspeed`).
    static AircraftTraits of(int distanceMultiplier);
    static AircraftTraits of(const HeliController& heli);

    /// Heading degrees a second per unit of speed and of smoothed sideways stick, and the smoothed
    /// stick a full sideways tilt settles at.
    static constexpr float kTurnDegPerStick = 16.0f;
    static constexpr float kFullTurnStick = 3.0f / 1.9f;
    static constexpr float kUnitsPerMultiplier = 10.0f;
};

/// Whether a point can be reached by turning towards it now: not when it lies inside the circle the
/// aircraft flies turning its way, widened by `slack` for the time the turn takes to tighten.
bool withinTurn(Vec3 forward, Vec3 from, Vec3 to, float radius, float slack);

}  // namespace sky
