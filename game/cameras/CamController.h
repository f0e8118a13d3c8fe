#pragma once
// A camera that returns to its starting angles near the ground (height 20 or less). Above that it
// works out a tilt `rot` that follows the tilt input, for content that wants to read it; the camera's
// own rotation is left alone there, as players know it.
#include "engine/core/Core.h"

namespace sky {

class CamController : public Behaviour {
  public:
    static void registerType();

    /// Tilt following the input, degrees (pitch, heading, bank).
    Vec3 rot{0, 0, 0};
    /// The camera's local rotation angles before the first frame.
    Vec3 startPos{0, 0, 0};
    /// Latest tilt input: the calibrated accelerometer on mobile, the "Horizontal" and "Vertical"
    /// axes elsewhere.
    Vec3 input{0, 0, 0};

    static constexpr float kGroundHeight = 20;

    void start() override;
    void update() override;
};

}  // namespace sky
