#pragma once
// A HUD arrow that turns towards the next route item, seen from the aircraft's heading (straight up
// means dead ahead), with the distance to it and how far to climb or descend; after the last item it
// points to the landing zone ("LAND 420 m"). Hidden while there is nothing to fly to.
#include <limits>

#include "engine/core/Core.h"
#include "engine/ui/Text.h"

namespace sky {

class RoutePointer : public Behaviour {
  public:
    static void registerType();

    /// The arrow picture, drawn pointing up; turned about its own z axis.
    Ref<GameObject> arrow;
    /// Distance and height difference, e.g. "240 m  UP 12"; optional.
    Ref<Text> readout;

    void lateUpdate() override;

    /// Degrees to turn right (negative: left) to face the item, −180 … 180.
    float bearing = 0;

  private:
    void show(bool on);

    Ref<GameObject> landingZone_;
    bool shownLanding_ = false;
    int shownDistance_ = -1;
    int shownClimb_ = std::numeric_limits<int>::min();
};

}  // namespace sky
