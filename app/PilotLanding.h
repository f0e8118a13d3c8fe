#pragma once
// The way into the landing zone: out to a point on the runway's extended centre line, down the
// approach line to touch down a little inside the zone, then taxi or brake. The zone's longer
// horizontal side is the runway; it is landed on from the end nearer the aircraft.
#include "app/PilotPlan.h"
#include "engine/core/Math.h"

namespace sky {

struct Runway {
    Vec3 centre{0, 0, 0};
    /// Unit, horizontal, in the direction of landing.
    Vec3 axis{0, 0, 1};
    float halfLength = 0;
    float halfWidth = 0;

    /// The zone's box in world units: its centre, its two horizontal half sides along `sideX` and
    /// `sideZ` (the zone's own x and z axes); landed on towards the far end from `from`.
    static Runway of(Vec3 centre, Vec3 sideX, float halfX, Vec3 sideZ, float halfZ, Vec3 from);

    /// Along the axis from the centre (negative before it) and to its right.
    float along(Vec3 p) const;
    float across(Vec3 p) const;
    bool contains(Vec3 p) const;
};

struct LandingStep {
    PilotPhase phase = PilotPhase::Approach;
    Vec3 aim{0, 0, 0};   ///< where to head
    float height = 0;    ///< height to hold
    float climbDeg = 0;  ///< how that height changes as the aircraft flies on (negative: down)
};

struct AircraftState {
    Vec3 position{0, 0, 0};
    bool onGround = false;
    bool gearDown = true;
    /// Horizontal unit heading.
    Vec3 forward{0, 0, 1};
    /// Radius of the tightest turn the aircraft flies, world units.
    float turnRadius = 25;
};

class LandingPlanner {
  public:
    LandingStep update(const Runway& runway, const AircraftState& aircraft);
    void reset() { final_ = false; }

    /// The runway height the aircraft rolls on, and the height of the approach before descending.
    static constexpr float kRunwayHeight = 2.0f;
    /// With the gear up: above the height where descending brings it down. With it down: below
    /// that height, since every descent through it from above moves the gear again.
    static constexpr float kApproachHeight = 34.0f;
    static constexpr float kGearDownApproachHeight = 25.0f;
    /// Below this the gear should have come down on the way in; if not, go round.
    static constexpr float kGearCheckHeight = 22.0f;
    static constexpr float kGlideDeg = 10.0f;
    /// Below this height the descent flattens to this angle.
    static constexpr float kFlareHeight = 7.0f;
    static constexpr float kFlareDeg = 2.0f;

    /// Length of the final approach for a turn radius.
    static float finalLength(float turnRadius);
    /// Where on the axis (along) the wheels are meant to touch.
    static float touchdownAlong(const Runway& runway);

  private:
    bool final_ = false;
};

}  // namespace sky
