/*
 * Computes terrain heights as a pure function of position and description. grid() calls sample()
 * at each grid point; sample() adds up octaves of gradient noise, scales the sum to the height
 * range and blends in a flat disc. Equal descriptions therefore give equal heights, whatever the
 * order of sampling.
 */
#include "engine/render/TerrainShape.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace sky {
namespace {

// Unsigned arithmetic wraps by definition, so negative coordinates are fine. The shifts carry high
// bits down, which matters because noise() keeps only the lowest three.
std::uint32_t hash(std::int32_t x, std::int32_t z, std::uint32_t seed) {
    std::uint32_t h = seed * 0x9E3779B9u ^ std::uint32_t(x) * 0x85EBCA6Bu ^ std::uint32_t(z) * 0xC2B2AE35u;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

// Eight evenly spread unit gradients; no trigonometry, so the result is the same everywhere.
constexpr float kDiag = 0.70710678f;
constexpr float kGradients[8][2] = {{1, 0},         {-1, 0},         {0, 1},          {0, -1},
                                    {kDiag, kDiag}, {-kDiag, kDiag}, {kDiag, -kDiag}, {-kDiag, -kDiag}};

// Maps 0 to 0, 0.5 to 0.5 and 1 to 1 with zero slope at both ends, so neighbouring cells join
// without creases.
float fade(float t) {
    return t * t * t * (t * (t * 6 - 15) + 10);
}

}  // namespace

float TerrainShape::noise(float x, float z, int octave) const {
    const std::uint32_t seed = std::uint32_t(spec_.seed) + std::uint32_t(octave) * 1013u;
    // Floor, not a plain cast, which rounds towards zero: x = −0.25 belongs to cell −1 at offset
    // 0.75.
    const float fx = std::floor(x), fz = std::floor(z);
    const auto ix = std::int32_t(fx), iz = std::int32_t(fz);
    const float dx = x - fx, dz = z - fz;
    // Dot product of the corner's gradient with the offset from that corner; it is zero at the
    // corner itself, so the noise vanishes at whole coordinates.
    const auto corner = [&](int ox, int oz) {
        const float* g = kGradients[hash(ix + ox, iz + oz, seed) & 7u];
        return g[0] * (dx - float(ox)) + g[1] * (dz - float(oz));
    };
    const float u = fade(dx), v = fade(dz);
    const float a = corner(0, 0) + (corner(1, 0) - corner(0, 0)) * u;
    const float b = corner(0, 1) + (corner(1, 1) - corner(0, 1)) * u;
    return a + (b - a) * v;  // about −0.7..0.7
}

float TerrainShape::sample(float x, float z) const {
    float sum = 0, amplitude = 1, total = 0, frequency = 1.0f / spec_.featureSize;
    for (int o = 0; o < spec_.octaves; ++o) {
        sum += noise(x * frequency, z * frequency, o) * amplitude;
        total += amplitude;
        amplitude *= spec_.persistence;
        frequency *= spec_.lacunarity;
    }
    // Dividing by the summed amplitudes keeps the range the same for any number of octaves; then
    // −0.7 maps to 0 and 0.7 to the full height, with the clamp catching the rest.
    float h = std::clamp(sum / total / 1.4f + 0.5f, 0.0f, 1.0f) * spec_.height;
    if (spec_.flatRadius > 0) {
        const float d = glm::length(Vec2(x, z) - spec_.flatCenter);
        // Flat up to the radius and untouched from twice the radius on; at 1.5 times, t is 0.5 and
        // the height is halfway between the two.
        const float t = std::clamp((d - spec_.flatRadius) / spec_.flatRadius, 0.0f, 1.0f);
        h = spec_.flatHeight + (h - spec_.flatHeight) * t * t * (3 - 2 * t);
    }
    return h;
}

HeightGrid TerrainShape::grid() const {
    HeightGrid g(spec_.resolution, spec_.area);
    for (int j = 0; j <= spec_.resolution; ++j)
        for (int i = 0; i <= spec_.resolution; ++i) {
            const Vec2 p = g.pointXZ(i, j);
            g.set(i, j, sample(p.x, p.y));
        }
    return g;
}

}  // namespace sky
