#include "app/desktop/TiltReading.h"

#include <algorithm>

namespace sky {
namespace {

// Held tilted towards the player (nose up) and tipped away (nose down), as a hand would.
constexpr glm::vec3 kNoseUpTilt{0.0f, -0.94f, 0.34f};
constexpr glm::vec3 kNoseDownTilt{0.0f, -0.77f, -0.64f};
constexpr float kFullRoll = 0.5f;

}  // namespace

glm::vec3 tiltReading(TiltWish wish) {
    const float right = std::clamp(wish.right, -1.0f, 1.0f);
    const float up = std::clamp(wish.noseUp, -1.0f, 1.0f);
    const glm::vec3 towards = up >= 0 ? kNoseUpTilt : kNoseDownTilt;
    glm::vec3 reading = kRestTilt + (towards - kRestTilt) * (up >= 0 ? up : -up);
    reading.x = right * kFullRoll;
    return reading;
}

}  // namespace sky
