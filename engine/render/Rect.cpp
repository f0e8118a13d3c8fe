/*
 * Reads a rectangle from a four-item array or an object with named keys and writes it back as an
 * array. Both forms fill one array of four floats, which then passes the shared range checks; an
 * empty string means success.
 */
#include "engine/render/Rect.h"

#include <cmath>

namespace sky {

std::string decodeValue(const Json& j, Rect& out, DecodeContext&) {
    // Keys absent from an object stay 0, so {"width": 5} decodes to [0, 0, 5, 0].
    float v[4] = {0, 0, 0, 0};
    static constexpr const char* names[4] = {"x", "y", "width", "height"};
    if (j.is_array()) {
        if (j.size() != 4) return "expected a rectangle [x, y, width, height]";
        for (int i = 0; i < 4; ++i) {
            if (!j[i].is_number()) return "rectangle item " + std::to_string(i) + ": expected a number";
            v[i] = j[i].get<float>();
        }
    } else if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it) {
            int slot = -1;
            for (int i = 0; i < 4; ++i)
                if (it.key() == names[i]) slot = i;
            if (slot < 0) return "unknown key \"" + it.key() + "\" in a rectangle";
            if (!it->is_number()) return "rectangle \"" + it.key() + "\": expected a number";
            v[slot] = it->get<float>();
        }
    } else {
        return "expected a rectangle [x, y, width, height]";
    }
    // Checked after the conversion, since a number too large for a float can turn infinite there.
    for (int i = 0; i < 4; ++i)
        if (!std::isfinite(v[i])) return std::string("rectangle \"") + names[i] + "\": not a finite number";
    if (v[2] < 0 || v[3] < 0) return "rectangle width and height must not be negative";
    // Written only once every check has passed, so a failed decode leaves the caller's rectangle
    // as it was.
    out = {v[0], v[1], v[2], v[3]};
    return {};
}

Json encodeValue(const Rect& r) {
    return Json::array({r.x, r.y, r.width, r.height});
}

}  // namespace sky
