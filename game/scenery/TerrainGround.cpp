/*
 * Copies the drawn terrain mesh's height grid into the object's TerrainCollider once, in awake, so
 * later changes to the mesh do not reach the collider.
 */
#include "game/scenery/TerrainGround.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/physics/TerrainCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace sky {

void TerrainGround::registerType() {
    TypeRegistry::add<TerrainGround>("TerrainGround");
}

void TerrainGround::awake() {
    const MeshRenderer* renderer = gameObject().getComponent<MeshRenderer>();
    TerrainCollider* ground = gameObject().getComponent<TerrainCollider>();
    const Mesh* mesh = renderer ? renderer->mesh() : nullptr;
    // With any piece absent, the error names the object and the collider keeps the size and
    // heights it had.
    if (!ground || !mesh || mesh->heightGrid().empty()) {
        Log::error("SCENERY: " + gameObject().path() +
                   ": TerrainGround needs a TerrainCollider and a MeshRenderer with a terrain mesh");
        return;
    }
    const HeightGrid& grid = mesh->heightGrid();
    const int points = grid.pointsPerSide();
    // Stored row by row, i running fastest: with 5 points per side, point (2, 1) lands at index 7.
    std::vector<float> heights(std::size_t(points) * std::size_t(points));
    for (int j = 0; j < points; ++j)
        for (int i = 0; i < points; ++i)
            heights[std::size_t(j) * std::size_t(points) + std::size_t(i)] = grid.at(i, j);
    // Samples are fractions of size.y: the tallest point (either way) reads ±1.
    const float span = std::max({std::abs(grid.minHeight()), std::abs(grid.maxHeight()), 1.0f});
    // Heights from -20 to 80 give a span of 80; the floor of 1 keeps flat ground at height 0 from
    // getting a zero vertical size. The grid's second dimension becomes the collider's z.
    ground->size = {grid.size().x, span, grid.size().y};
    ground->setHeights(grid.resolution(), heights);
}

}  // namespace sky
