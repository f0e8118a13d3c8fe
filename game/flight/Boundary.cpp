/*
 * Converts a Boundary to and from a JSON object; decoding returns an empty string on success and
 * an error text otherwise.
 */
#include "game/flight/Boundary.h"

namespace sky {

std::string decodeValue(const Json& j, Boundary& out, DecodeContext& ctx) {
    if (!j.is_object()) return "expected a boundary {\"min\": [x, y], \"max\": [x, y]}";
    // Decoding into a copy keeps the current value of a key left out, and leaves out unchanged on
    // error.
    Boundary b = out;
    for (auto it = j.begin(); it != j.end(); ++it) {
        Vec2* slot = it.key() == "min" ? &b.min : it.key() == "max" ? &b.max : nullptr;
        if (!slot) return "unknown key \"" + it.key() + "\" in a boundary";
        std::string err = decodeValue(*it, *slot, ctx);
        if (!err.empty()) return "boundary \"" + it.key() + "\": " + err;
    }
    out = b;
    return {};
}

Json encodeValue(const Boundary& b) {
    return Json{{"min", encodeValue(b.min)}, {"max", encodeValue(b.max)}};
}

}  // namespace sky
