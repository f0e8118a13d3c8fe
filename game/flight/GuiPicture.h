#pragma once
// A picture drawn in the immediate-mode pass: its texture name and its size in pixels, which the
// drawing rectangles are computed from. In scene files: "hud/dial.png" (size unknown, 0 × 0) or
// {"texture": "hud/needle.png", "width": 256, "height": 32}.
#include <string>

#include "engine/core/FieldCodec.h"

namespace sky {

struct GuiPicture {
    /// Path under the content folder; empty draws nothing in particular.
    std::string texture;
    int width = 0;
    int height = 0;

    bool operator==(const GuiPicture&) const = default;
};

std::string decodeValue(const Json& j, GuiPicture& out, DecodeContext&);
Json encodeValue(const GuiPicture& picture);

}  // namespace sky
