#include "engine/ui/UiEnums.h"

#include <array>
#include <string_view>

namespace sky {
namespace {

constexpr std::array<std::string_view, 2> kScaleModes = {"constantPixelSize", "scaleWithScreenSize"};
constexpr std::array<std::string_view, 2> kImageTypes = {"simple", "filled"};
constexpr std::array<std::string_view, 3> kFillMethods = {"horizontal", "vertical", "radial360"};
constexpr std::array<std::string_view, 4> kFillOrigins = {"left", "right", "bottom", "top"};
constexpr std::array<std::string_view, 9> kAlignments = {"upperLeft",  "upperCenter",  "upperRight",
                                                         "middleLeft", "middleCenter", "middleRight",
                                                         "lowerLeft",  "lowerCenter",  "lowerRight"};
constexpr std::array<std::string_view, 4> kDirections = {"leftToRight", "rightToLeft", "bottomToTop",
                                                         "topToBottom"};

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

template <class E, std::size_t N>
std::string decodeNamed(const Json& j, E& out, const std::array<std::string_view, N>& names) {
    std::string all;
    for (std::string_view n : names) all += (all.empty() ? "" : ", ") + std::string(n);
    if (!j.is_string()) return "expected one of " + all;
    const std::string& s = j.get_ref<const std::string&>();
    for (std::size_t i = 0; i < N; ++i)
        if (sameIgnoringCase(names[i], s)) {
            out = E(i);
            return {};
        }
    return "unknown value \"" + s + "\" (expected one of " + all + ")";
}

template <class E, std::size_t N>
Json encodeNamed(E v, const std::array<std::string_view, N>& names) {
    return std::string(names[std::size_t(v)]);
}

}  // namespace

std::string decodeValue(const Json& j, CanvasScaleMode& out, DecodeContext&) {
    return decodeNamed(j, out, kScaleModes);
}
Json encodeValue(CanvasScaleMode v) {
    return encodeNamed(v, kScaleModes);
}

std::string decodeValue(const Json& j, ImageType& out, DecodeContext&) {
    return decodeNamed(j, out, kImageTypes);
}
Json encodeValue(ImageType v) {
    return encodeNamed(v, kImageTypes);
}

std::string decodeValue(const Json& j, FillMethod& out, DecodeContext&) {
    return decodeNamed(j, out, kFillMethods);
}
Json encodeValue(FillMethod v) {
    return encodeNamed(v, kFillMethods);
}

std::string decodeValue(const Json& j, FillOrigin& out, DecodeContext&) {
    return decodeNamed(j, out, kFillOrigins);
}
Json encodeValue(FillOrigin v) {
    return encodeNamed(v, kFillOrigins);
}

std::string decodeValue(const Json& j, TextAlignment& out, DecodeContext&) {
    return decodeNamed(j, out, kAlignments);
}
Json encodeValue(TextAlignment v) {
    return encodeNamed(v, kAlignments);
}

std::string decodeValue(const Json& j, SliderDirection& out, DecodeContext&) {
    return decodeNamed(j, out, kDirections);
}
Json encodeValue(SliderDirection v) {
    return encodeNamed(v, kDirections);
}

}  // namespace sky
