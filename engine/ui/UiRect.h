#pragma once
// An axis-aligned rectangle of the UI: canvas units or screen pixels, origin bottom-left, y up.
#include "engine/core/Math.h"

namespace sky {

struct UiRect {
    float x = 0, y = 0, width = 0, height = 0;

    Vec2 min() const { return {x, y}; }
    Vec2 max() const { return {x + width, y + height}; }
    Vec2 size() const { return {width, height}; }
    Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    /// Left and bottom edges inside, right and top edges outside, so tiled widgets never share a point.
    bool contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool operator==(const UiRect&) const = default;
};

}  // namespace sky
