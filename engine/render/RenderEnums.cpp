#include "engine/render/RenderEnums.h"

#include <array>
#include <string_view>

namespace sky {
namespace {

constexpr std::array<std::string_view, 4> kClearFlags = {"skybox", "solidColor", "depth", "nothing"};
constexpr std::array<std::string_view, 2> kLightTypes = {"directional", "point"};
constexpr std::array<std::string_view, 9> kAnchors = {"upperLeft",  "upperCenter",  "upperRight",
                                                      "middleLeft", "middleCenter", "middleRight",
                                                      "lowerLeft",  "lowerCenter",  "lowerRight"};

template <class E, std::size_t N>
std::string decodeNamed(const Json& j, E& out, const std::array<std::string_view, N>& names) {
    std::string all;
    for (std::string_view n : names) all += (all.empty() ? "" : ", ") + std::string(n);
    if (!j.is_string()) return "expected one of " + all;
    const std::string& s = j.get_ref<const std::string&>();
    for (std::size_t i = 0; i < N; ++i)
        if (names[i] == s) {
            out = E(i);
            return {};
        }
    return "unknown value \"" + s + "\" (expected one of " + all + ")";
}

}  // namespace

std::string decodeValue(const Json& j, ClearFlags& out, DecodeContext&) {
    return decodeNamed(j, out, kClearFlags);
}
Json encodeValue(ClearFlags v) {
    return std::string(kClearFlags[std::size_t(v)]);
}
std::string decodeValue(const Json& j, LightType& out, DecodeContext&) {
    return decodeNamed(j, out, kLightTypes);
}
Json encodeValue(LightType v) {
    return std::string(kLightTypes[std::size_t(v)]);
}
std::string decodeValue(const Json& j, TextAnchor& out, DecodeContext&) {
    return decodeNamed(j, out, kAnchors);
}
Json encodeValue(TextAnchor v) {
    return std::string(kAnchors[std::size_t(v)]);
}

}  // namespace sky
