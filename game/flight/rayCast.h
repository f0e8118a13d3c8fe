#pragma once
// The ground probe: twice a second a ray goes straight down from this object and tells the flight
// whether it is over water and whether land is close below.
#include "engine/core/Core.h"

namespace sky {

class rayCast : public Behaviour {
  public:
    static void registerType();

    /// The last probe hit an object tagged "Water".
    static inline bool isWater = false;
    /// From the emitter to the last hit that was not water.
    float distance = 0;
    /// `distance` was below kLandDistance.
    static inline bool isLandDistance = false;
    /// Position of the emitter at the last probe.
    Vec3 myPos{0, 0, 0};
    /// The object tagged "rayEm"; distances are measured from it, not from the ray's start.
    Ref<Transform> rayEmiter;

    static constexpr float kLandDistance = 2.4f;
    static constexpr float kPeriod = 0.5f;

    void start() override;
    /// One probe (scheduled every kPeriod seconds).
    void raycaster();

  private:
    bool warnedNoEmitter_ = false;
};

}  // namespace sky
