#include "app/desktop/GpuVertex.h"

#include <cmath>
#include <cstring>
#include <glm/gtc/packing.hpp>

namespace sky {
namespace {

// memcpy rather than std::bit_cast: the browser build's standard library predates it.
template <typename To, typename From>
To sameBits(From from) {
    static_assert(sizeof(To) == sizeof(From));
    To to;
    std::memcpy(&to, &from, sizeof to);
    return to;
}

}  // namespace

// Our own rather than glm::packHalf1x16, which does not round ties to even.
std::uint16_t toHalf(float value) {
    const std::uint32_t bits = sameBits<std::uint32_t>(value);
    const std::uint32_t sign = (bits >> 16) & 0x8000u;
    const std::uint32_t magnitude = bits & 0x7fffffffu;
    if (magnitude >= 0x7f800000u)  // infinity or NaN
        return std::uint16_t(sign | 0x7c00u | (magnitude > 0x7f800000u ? 0x200u : 0u));
    if (magnitude >= 0x477ff000u) return std::uint16_t(sign | 0x7c00u);  // rounds past the largest half
    if (magnitude < 0x38800000u) {
        // Subnormal half (or zero): the value in units of 2^-24, rounded to nearest even.
        const float units = std::ldexp(sameBits<float>(magnitude), 24);
        return std::uint16_t(sign | std::uint32_t(std::nearbyint(units)));
    }
    // Normal: rebias the exponent and round the 23-bit mantissa to 10 bits, ties to even.
    const std::uint32_t rebased = magnitude - 0x38000000u;
    const std::uint32_t rounded = rebased + 0xfffu + ((rebased >> 13) & 1u);
    return std::uint16_t(sign | (rounded >> 13));
}

std::uint32_t packNormal(const Vec3& n) {
    return glm::packSnorm3x10_1x2(glm::vec4(n, 0));
}

void packVertices(std::span<const Vertex> in, std::vector<GpuVertex>& out) {
    out.clear();
    out.reserve(in.size());
    for (const Vertex& v : in)
        out.push_back({{v.position.x, v.position.y, v.position.z},
                       packNormal(v.normal),
                       {toHalf(v.color.r), toHalf(v.color.g), toHalf(v.color.b), toHalf(v.color.a)}});
}

bool fitsShortIndices(std::size_t vertexCount) {
    return vertexCount <= 0x10000u;
}

}  // namespace sky
