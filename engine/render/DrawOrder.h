#pragma once
// The order opaque meshes are drawn in, so that the depth test turns away hidden fragments before
// they are shaded: nearest first, and last whatever surrounds the eye (ground, sea, sky domes),
// the smaller of those before the larger, since the sea lies under the land and the land under the sky.
#include <cstdint>
#include <span>

#include "engine/render/Frustum.h"

namespace sky {

struct DrawKey {
    bool surrounds = false;  // the eye is inside its bounds
    float distance = 0;      // to its centre; its radius when it surrounds the eye
    std::uint32_t index = 0;
};

DrawKey drawKeyOf(const Sphere& bounds, const Vec3& eye, std::uint32_t index);
/// Sorts in place; no allocation.
void sortFrontToBack(std::span<DrawKey> keys);

}  // namespace sky
