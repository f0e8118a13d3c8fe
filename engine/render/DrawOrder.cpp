#include "engine/render/DrawOrder.h"

#include <algorithm>

namespace sky {

DrawKey drawKeyOf(const Sphere& bounds, const Vec3& eye, std::uint32_t index) {
    const float distance = glm::length(bounds.center - eye);
    if (distance < bounds.radius) return {true, bounds.radius, index};
    return {false, distance, index};
}

void sortFrontToBack(std::span<DrawKey> keys) {
    // Ties keep the gathering order, so equal keys do not swap from frame to frame.
    std::sort(keys.begin(), keys.end(), [](const DrawKey& a, const DrawKey& b) {
        if (a.surrounds != b.surrounds) return b.surrounds;
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.index < b.index;
    });
}

}  // namespace sky
