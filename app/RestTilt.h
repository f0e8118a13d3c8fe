#pragma once
// The accelerometer reading of a device held in the hands, steering neither way; what the window and
// the headless runner read while nothing tilts. A device lying flat, (0, 0, -1), reads as nose down
// to the touch pad, so it is not the rest pose.
#include <glm/vec3.hpp>

namespace sky {

inline constexpr glm::vec3 kRestTilt{0.0f, -0.94f, -0.34f};

}  // namespace sky
