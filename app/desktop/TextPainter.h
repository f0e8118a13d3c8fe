#pragma once
// Lays text out in a box and adds its glyphs to a batch: lines broken at '\n' and, when wrapping,
// between words that would cross the box's right edge; aligned within the box horizontally and
// vertically. Layout space is pixels, origin top-left, y down; `toTarget` maps it to the batch's
// space (the screen, or a text mesh's place in the world).
#include <glm/mat4x4.hpp>
#include <string_view>

#include "engine/core/Math.h"

namespace sky {

class FlatBatch;
class GlyphAtlas;

struct TextBox {
    float x = 0, y = 0, width = 0, height = 0;
    int column = 0;  ///< 0 left, 1 centre, 2 right
    int row = 0;     ///< 0 top, 1 middle, 2 bottom
    bool wrap = true;
};

/// Width and height the text takes at `size` pixels when laid out in `box`.
glm::vec2 measureText(const GlyphAtlas& atlas, std::string_view text, float size, const TextBox& box);

void paintText(FlatBatch& batch, const GlyphAtlas& atlas, std::string_view text, float size,
               const TextBox& box, const Color& color, const glm::mat4& toTarget);

}  // namespace sky
