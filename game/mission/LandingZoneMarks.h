#pragma once
// Paints the edges of the landing zone on the ground, so a player can see where to stop: the zone's
// trigger box is invisible, and the runway's own markings are not where it begins. Each of the four
// `marks` (a unit box mesh) is laid along one side of the box collider on this object, flat on the
// first solid surface below the zone's middle.
#include <vector>

#include "engine/core/Core.h"

namespace sky {

class LandingZoneMarks : public Behaviour {
  public:
    static void registerType();

    /// Left, right, near and far edge, in the zone's local x and z.
    std::vector<Ref<Transform>> marks;
    /// Metres across each painted edge.
    float width = 2;
    /// Metres the paint sits above the surface.
    float lift = 0.06f;

    void start() override;
};

}  // namespace sky
