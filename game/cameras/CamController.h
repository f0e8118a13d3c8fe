#pragma once
// A camera that leans with the tilt input: above height 20 its local rotation eases towards a tilt
// `rot` that follows the input (a look into the turn and the climb); near the ground (height 20 or
// less) it returns to its starting angles.
#include "engine/core/Core.h"

namespace sky {

class CamController : public Behaviour {
  public:
    static void registerType();

    /// Tilt following the input, degrees (pitch, heading, bank); the camera's local rotation above 20.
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
