#pragma once
// One finger on the screen as behaviours see it in a frame.
#include <glm/vec2.hpp>

namespace sky {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    glm::vec2 position{0.0f};       ///< pixels, origin at the bottom-left corner, y up
    glm::vec2 deltaPosition{0.0f};  ///< pixels moved since the previous frame
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;  ///< 1 for a first tap, 2 for a quick second tap near the first, ...
};

/// The most fingers tracked at once; further fingers are ignored.
inline constexpr int kMaxTouches = 10;

}  // namespace sky
