/*
 * Divides local heights by the current size.y, so size must be set first; a size.y of 0 stores
 * zeros.
 */
#include "engine/physics/TerrainCollider.h"

namespace sky {

void TerrainCollider::setHeights(int cellsPerSide, const std::vector<float>& localHeights) {
    resolution = cellsPerSide;
    heights.resize(localHeights.size());
    const float scale = size.y > 0 ? 1.0f / size.y : 0.0f;
    for (std::size_t i = 0; i < localHeights.size(); ++i) heights[i] = localHeights[i] * scale;
    markChanged();
}

}  // namespace sky
