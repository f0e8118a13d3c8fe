/*
 * Translates the render enumerations to and from their scene-file words. Each enumeration has one
 * table of words, used for both decoding and encoding, so a written word reads back as the same
 * value.
 */
#include "engine/render/RenderEnums.h"

#include <array>
#include <string_view>

#include "engine/core/NamedValues.h"

namespace sky {
namespace {

// The tables hold no enumerators, so a word's position is its only link to a value: "lowerLeft" is
// at index 6, as is TextAnchor::LowerLeft. Reorder or extend an enumeration and its table
// together.
constexpr std::array<std::string_view, 4> kClearFlags = {"skybox", "solidColor", "depth", "nothing"};
constexpr std::array<std::string_view, 2> kLightTypes = {"directional", "point"};
constexpr std::array<std::string_view, 9> kAnchors = {"upperLeft",  "upperCenter",  "upperRight",
                                                      "middleLeft", "middleCenter", "middleRight",
                                                      "lowerLeft",  "lowerCenter",  "lowerRight"};

}  // namespace

std::string decodeValue(const Json& j, ClearFlags& out, DecodeContext&) {
    return decodeNamed(j, out, kClearFlags);
}
Json encodeValue(ClearFlags v) {
    return encodeNamed(v, kClearFlags);
}
std::string decodeValue(const Json& j, LightType& out, DecodeContext&) {
    return decodeNamed(j, out, kLightTypes);
}
Json encodeValue(LightType v) {
    return encodeNamed(v, kLightTypes);
}
std::string decodeValue(const Json& j, TextAnchor& out, DecodeContext&) {
    return decodeNamed(j, out, kAnchors);
}
Json encodeValue(TextAnchor v) {
    return encodeNamed(v, kAnchors);
}

}  // namespace sky
