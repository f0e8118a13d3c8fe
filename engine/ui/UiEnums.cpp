/*
 * Converts the UI enumerations to and from their scene file words. Each enumeration has one table
 * of names and a pair of overloads, picked by the enumeration's type, that hand the table to
 * decodeNamed or encodeNamed. A new enumeration needs all three: table, decodeValue and
 * encodeValue.
 */
#include "engine/ui/UiEnums.h"

#include <array>
#include <string_view>

#include "engine/core/NamedValues.h"

namespace sky {
namespace {

// The names in these tables stand in the order of the enumerators in UiEnums.h, and both must
// change together: ScaleWithScreenSize has the value 1 and its name is at index 1. The array size
// must follow too: a size too large leaves empty names at the end, one too small does not compile.
constexpr std::array<std::string_view, 2> kScaleModes = {"constantPixelSize", "scaleWithScreenSize"};
constexpr std::array<std::string_view, 2> kImageTypes = {"simple", "filled"};
constexpr std::array<std::string_view, 3> kFillMethods = {"horizontal", "vertical", "radial360"};
constexpr std::array<std::string_view, 4> kFillOrigins = {"left", "right", "bottom", "top"};
// Row by row, three to a row: MiddleRight is row 1, column 2, so 1 * 3 + 2 = 5.
constexpr std::array<std::string_view, 9> kAlignments = {"upperLeft",  "upperCenter",  "upperRight",
                                                         "middleLeft", "middleCenter", "middleRight",
                                                         "lowerLeft",  "lowerCenter",  "lowerRight"};
constexpr std::array<std::string_view, 4> kDirections = {"leftToRight", "rightToLeft", "bottomToTop",
                                                         "topToBottom"};

}  // namespace

std::string decodeValue(const Json& j, CanvasScaleMode& out, DecodeContext&) {
    return decodeNamed(j, out, kScaleModes, true);
}
Json encodeValue(CanvasScaleMode v) {
    return encodeNamed(v, kScaleModes);
}

std::string decodeValue(const Json& j, ImageType& out, DecodeContext&) {
    return decodeNamed(j, out, kImageTypes, true);
}
Json encodeValue(ImageType v) {
    return encodeNamed(v, kImageTypes);
}

std::string decodeValue(const Json& j, FillMethod& out, DecodeContext&) {
    return decodeNamed(j, out, kFillMethods, true);
}
Json encodeValue(FillMethod v) {
    return encodeNamed(v, kFillMethods);
}

std::string decodeValue(const Json& j, FillOrigin& out, DecodeContext&) {
    return decodeNamed(j, out, kFillOrigins, true);
}
Json encodeValue(FillOrigin v) {
    return encodeNamed(v, kFillOrigins);
}

std::string decodeValue(const Json& j, TextAlignment& out, DecodeContext&) {
    return decodeNamed(j, out, kAlignments, true);
}
Json encodeValue(TextAlignment v) {
    return encodeNamed(v, kAlignments);
}

std::string decodeValue(const Json& j, SliderDirection& out, DecodeContext&) {
    return decodeNamed(j, out, kDirections, true);
}
Json encodeValue(SliderDirection v) {
    return encodeNamed(v, kDirections);
}

}  // namespace sky
