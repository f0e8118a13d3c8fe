#pragma once
// The route as a smooth path: one curve per leg from item to item, leaving each item the way it is
// passed (`passDirection`). The pilot follows the path by heading for a point a little ahead on it,
// so its turns for the next item begin before the last one is reached, as a fast aircraft needs.
#include "engine/core/Math.h"

namespace sky {

struct RouteLeg {
    Vec3 from{0, 0, 0};
    Vec3 fromDir{0, 0, 1};  ///< horizontal unit direction through `from`
    Vec3 to{0, 0, 0};
    Vec3 toDir{0, 0, 1};

    /// The point at t in [0, 1] (a cubic Hermite curve, horizontal; the height goes linearly).
    Vec3 at(float t) const;
};

struct RouteAim {
    Vec3 aim{0, 0, 0};
    /// The aircraft is past the leg's end or far off the path: the item itself is flown to, and round
    /// to it when it cannot be turned for at once.
    bool direct = false;
};

/// Where to head along `leg` (then `next`, if any) from `position`: `lead` ahead of the nearest point
/// of the path; the leg's end itself when the aircraft is past it or more than `offPath` off the path.
RouteAim followRoute(Vec3 position, const RouteLeg& leg, const RouteLeg* next, float lead, float offPath);

}  // namespace sky
