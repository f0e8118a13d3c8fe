#pragma once
// The accelerometer reading a desktop player "holds the device" at, from a steering wish: keys and
// a gamepad stand in for tilting a phone. The readings sit clearly on either side of the pad's
// fixed thresholds (sideways 0.2 g; nose up needs a.y > -0.98 with a.z > 0, nose down a.y > -0.9
// with a.z < 0), and the rest reading is one that steers neither way. A phone lying flat,
// (0, 0, -1), would read as nose down, so it is not used as the rest pose.
#include <glm/vec3.hpp>

#include "app/RestTilt.h"

namespace sky {

struct TiltWish {
    float right = 0;   ///< -1 full left .. 1 full right
    float noseUp = 0;  ///< -1 full nose down .. 1 full nose up
};

/// Wishes outside [-1, 1] are clamped.
glm::vec3 tiltReading(TiltWish wish);

}  // namespace sky
