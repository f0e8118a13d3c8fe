#pragma once
// A pulsing light. Normally its range swings between about 10 and 30 at 10 units per second; in
// finish mode it swings between 40 and 50 at 1 unit per second.
#include "engine/core/Core.h"
#include "engine/render/Light.h"

namespace sky {

class LightOutIn : public Behaviour {
  public:
    static void registerType();

    /// The light of this object, taken before the first frame.
    Ref<Light> light;
    bool finish = false;
    /// The range is shrinking.
    bool reverse = false;

    static constexpr float kPulseSpeed = 10, kPulseLow = 10, kPulseHigh = 30;
    static constexpr float kFinishSpeed = 1, kFinishLow = 40, kFinishHigh = 50;

    void start() override;
    void update() override;
};

}  // namespace sky
