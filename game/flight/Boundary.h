#pragma once
// Limits of the pad graphic's lower-left corner, in screen pixels.
#include "engine/core/FieldCodec.h"

namespace sky {

struct Boundary {
    Vec2 min{0, 0};
    Vec2 max{0, 0};
};

/// {"min": [x, y], "max": [x, y]}; either may be left out.
std::string decodeValue(const Json& j, Boundary& out, DecodeContext& ctx);
Json encodeValue(const Boundary& b);

}  // namespace sky
