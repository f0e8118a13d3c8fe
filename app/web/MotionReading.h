#pragma once
// The browser's devicemotion reading as the game's accelerometer. The browser gives the force that
// holds the device against gravity (m/s², a device lying face up reads (0, 0, +9.81)) in the axes
// of the device's natural (portrait) orientation; the game reads gravity itself in g (lying face up:
// (0, 0, -1)) in the axes of the screen as the player sees it, which turns with the device. The
// screen's orientation angle is the one the browser reports (0, 90, 180, 270: counter-clockwise
// turns of the device from its natural orientation).
#include <glm/vec3.hpp>

namespace sky {

inline constexpr float kStandardGravity = 9.80665f;

/// `angleDegrees` other than a multiple of 90 is taken to the nearest one. A reading with a part
/// that is not a finite number gives the rest reading (0, 0, -1) rather than steering at random.
glm::vec3 accelerometerFromMotion(glm::vec3 accelerationIncludingGravity, int angleDegrees);

}  // namespace sky
