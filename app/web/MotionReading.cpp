#include "app/web/MotionReading.h"

#include <cmath>

namespace sky {

glm::vec3 accelerometerFromMotion(glm::vec3 a, int angleDegrees) {
    if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(a.z)) return {0.0f, 0.0f, -1.0f};
    const glm::vec3 g = -a / kStandardGravity;
    // A device turned a quarter counter-clockwise has its own x pointing up the screen and its own y
    // pointing left; the other quarters follow.
    const int quarter = ((int(std::lround(angleDegrees / 90.0)) % 4) + 4) % 4;
    switch (quarter) {
        case 1:
            return {-g.y, g.x, g.z};
        case 2:
            return {-g.x, -g.y, g.z};
        case 3:
            return {g.y, -g.x, g.z};
        default:
            return g;
    }
}

}  // namespace sky
