#pragma once
// A camera that either looks at a fixed target, orbits it, or orbits the chosen aircraft of the
// classic store while looking at it. The orbit step is per frame.
#include <vector>

#include "engine/core/Core.h"

namespace sky {

class Smooth_Look_At : public Behaviour {
  public:
    static void registerType();

    /// Fixed look-at target (optional).
    Ref<Transform> target;
    /// Orbit centre of each aircraft number (Store_Manager.plane_number 0 … 6).
    std::vector<Ref<Transform>> target2;
    /// The orbit centre in use, chosen before the first frame.
    Ref<Transform> target_2;
    /// With `target` set: orbit around it instead of looking at it.
    bool smooth = false;
    float OrbitDegrees = 0;

    static constexpr int kAircraft = 7;

    void start() override;
    void lateUpdate() override;
};

}  // namespace sky
