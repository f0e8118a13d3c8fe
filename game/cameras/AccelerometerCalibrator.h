#pragma once
// The tilt reference of a level: the device's reading when the level starts counts as level, and
// every frame the current reading relative to it is published for the tilt cameras.
#include "engine/core/Core.h"

namespace sky {

class AccelerometerCalibrator : public Behaviour {
  public:
    static void registerType();

    /// The acceleration reading (g, device axes) taken as the level reference.
    static inline Vec3 FirstInput{0, 0, 0};
    /// The current reading minus FirstInput, updated every frame.
    static inline Vec3 CalliberatedInput{0, 0, 0};

    void start() override;
    void update() override;
    /// Takes the current reading as the new reference.
    void Calliberate();
};

}  // namespace sky
