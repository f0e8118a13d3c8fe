#pragma once
// An axis-aligned rectangle: a camera viewport (normalised 0..1, origin bottom-left) or an
// immediate-mode drawing rectangle (pixels, origin top-left, y down).
#include <string>

#include "engine/core/FieldCodec.h"

namespace sky {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    bool contains(const Vec2& p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool operator==(const Rect&) const = default;
};

/// [x, y, width, height] or {"x": .., "y": .., "width": .., "height": ..}; width and height not negative.
std::string decodeValue(const Json& j, Rect& out, DecodeContext&);
Json encodeValue(const Rect& r);

}  // namespace sky
