#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "app/desktop/GpuVertex.h"

namespace sky {
namespace {

// The value a half float stands for, decoded independently of toHalf's arithmetic.
float fromHalf(std::uint16_t h) {
    const int exponent = (h >> 10) & 0x1f, mantissa = h & 0x3ff;
    const float sign = (h & 0x8000) ? -1.0f : 1.0f;
    if (exponent == 0x1f)
        return mantissa ? std::numeric_limits<float>::quiet_NaN()
                        : sign * std::numeric_limits<float>::infinity();
    if (exponent == 0) return sign * std::ldexp(float(mantissa), -24);
    return sign * std::ldexp(float(mantissa + 1024), exponent - 25);
}

TEST(GpuVertexTest, HalfFloatsRoundToNearestAndKeepTheRange) {
    struct Case {
        float in;
        std::uint16_t bits;
    } cases[] = {
        {0.0f, 0x0000},
        {-0.0f, 0x8000},
        {1.0f, 0x3c00},
        {-2.0f, 0xc000},
        {0.5f, 0x3800},
        {65504.0f, 0x7bff},  // the largest half
        {65519.0f, 0x7bff},
        {65520.0f, 0x7c00},  // halfway past the largest rounds to infinity
        {1e9f, 0x7c00},
        {std::ldexp(1.0f, -14), 0x0400},             // the smallest normal
        {std::ldexp(1.0f, -24), 0x0001},             // the smallest subnormal
        {std::ldexp(1.0f, -26), 0x0000},             // below half of it: zero
        {1.0f + std::ldexp(1.0f, -11), 0x3c00},      // a tie rounds to even
        {1.0f + 3 * std::ldexp(1.0f, -11), 0x3c02},  // a tie rounds to even, up
        {std::numeric_limits<float>::infinity(), 0x7c00},
    };
    for (const Case& c : cases) EXPECT_EQ(toHalf(c.in), c.bits) << c.in;
    EXPECT_TRUE(std::isnan(fromHalf(toHalf(std::numeric_limits<float>::quiet_NaN()))));
}

TEST(GpuVertexTest, ColoursSurviveWithinAFractionOfAShade) {
    // Vertex colours of any value a level may give, above 1 included, come back well inside the
    // 1/255 step of the screen.
    for (float v = 0.0f; v <= 4.0f; v += 0.0137f) {
        const float back = fromHalf(toHalf(v));
        EXPECT_NEAR(back, v, std::max(v, 1.0f) * (1.0f / 2048.0f)) << v;
    }
}

TEST(GpuVertexTest, NormalsPackAsSignedTenBitFractions) {
    auto unpack = [](std::uint32_t bits, int shift) {
        int v = int((bits >> shift) & 0x3ff);
        if (v >= 512) v -= 1024;
        return float(v) / 511.0f;
    };
    const Vec3 normals[] = {
        {1, 0, 0}, {0, -1, 0}, {0, 0, 1}, {0.6f, -0.8f, 0}, {-1, 0, 0}, {0, 2, -3}, {0.267f, 0.535f, 0.802f}};
    for (const Vec3& n : normals) {
        const std::uint32_t bits = packNormal(n);
        EXPECT_EQ(bits >> 30, 0u);
        const Vec3 clamped = glm::clamp(n, Vec3(-1), Vec3(1));
        EXPECT_NEAR(unpack(bits, 0), clamped.x, 0.5f / 511.0f);
        EXPECT_NEAR(unpack(bits, 10), clamped.y, 0.5f / 511.0f);
        EXPECT_NEAR(unpack(bits, 20), clamped.z, 0.5f / 511.0f);
    }
}

TEST(GpuVertexTest, VerticesKeepTheirPositionAndOrder) {
    const Vertex in[] = {{{1.5f, -2, 3}, {0, 1, 0}, {1, 0.5f, 0.25f, 1}},
                         {{-7, 0.125f, 1e4f}, {0, 0, -1}, {2, 0, 0, 0.4f}}};
    std::vector<GpuVertex> out{GpuVertex{}};  // whatever was there before goes
    packVertices(in, out);
    static_assert(sizeof(GpuVertex) == 24);
    ASSERT_EQ(out.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(out[i].position[0], in[i].position.x);
        EXPECT_EQ(out[i].position[1], in[i].position.y);
        EXPECT_EQ(out[i].position[2], in[i].position.z);
        EXPECT_EQ(out[i].normal, packNormal(in[i].normal));
        EXPECT_NEAR(fromHalf(out[i].color[0]), in[i].color.r, 1e-3f);
        EXPECT_NEAR(fromHalf(out[i].color[3]), in[i].color.a, 1e-3f);
    }
}

TEST(GpuVertexTest, ShortIndicesReachExactlyTheFirst65536Vertices) {
    EXPECT_TRUE(fitsShortIndices(0));
    EXPECT_TRUE(fitsShortIndices(65536));
    EXPECT_FALSE(fitsShortIndices(65537));
}

}  // namespace
}  // namespace sky
