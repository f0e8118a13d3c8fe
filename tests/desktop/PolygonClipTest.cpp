// Cutting UI polygons to a mask's rect: what stays, where the cut edges run, and that texture
// coordinates follow the cut.
#include <gtest/gtest.h>

#include <cmath>

#include "app/desktop/PolygonClip.h"

namespace sky {
namespace {

FlatVertex at(float x, float y, float s = 0, float t = 0) {
    return {x, y, 0, s, t, 1, 1, 1, 1};
}

// Twice the signed area: the same sign as the input keeps the turning order.
float area(const FlatVertex* v, int n) {
    float a = 0;
    for (int i = 0; i < n; ++i) a += v[i].x * v[(i + 1) % n].y - v[(i + 1) % n].x * v[i].y;
    return a;
}

struct ClipCase {
    const char* name;
    FlatVertex in[4];
    int count;
    int kept;        // vertices out
    float keptArea;  // twice the area that stays, signed like the input's
};

class PolygonClip : public ::testing::TestWithParam<ClipCase> {};

// The rect is [0, 100] × [0, 50].
TEST_P(PolygonClip, KeepsWhatLiesInsideTheRect) {
    const ClipCase& c = GetParam();
    FlatVertex out[kMaxClipOutput];
    const int n = clipToRect(c.in, c.count, 0, 0, 100, 50, out);
    ASSERT_EQ(n, c.kept);
    EXPECT_NEAR(area(out, n), c.keptArea, 0.01f);
    for (int i = 0; i < n; ++i) {
        EXPECT_GE(out[i].x, -1e-4f);
        EXPECT_LE(out[i].x, 100 + 1e-4f);
        EXPECT_GE(out[i].y, -1e-4f);
        EXPECT_LE(out[i].y, 50 + 1e-4f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, PolygonClip,
    ::testing::Values(
        ClipCase{"Inside", {at(10, 10), at(90, 10), at(90, 40), at(10, 40)}, 4, 4, 2 * 80 * 30},
        ClipCase{"HalfOut", {at(50, 10), at(150, 10), at(150, 40), at(50, 40)}, 4, 4, 2 * 50 * 30},
        ClipCase{"Outside", {at(110, 10), at(150, 10), at(150, 40), at(110, 40)}, 4, 0, 0},
        // A square turned 45° about (50, 25), reaching 60 from its middle: the rect cuts all four
        // corners (10 deep at the sides, 35 at top and bottom), and what stays is an octagon.
        ClipCase{"TurnedAcrossAllEdges",
                 {at(50, -35), at(110, 25), at(50, 85), at(-10, 25)},
                 4,
                 8,
                 2 * (120 * 120 / 2.0f - 2 * 10 * 10 - 2 * 35 * 35)},
        ClipCase{"TurnedAcrossTwoEdges",
                 {at(50, -15), at(90, 25), at(50, 65), at(10, 25)},
                 4,
                 6,
                 2 * (80 * 80 / 2.0f - 2 * 15 * 15)},
        ClipCase{"CoversTheRect", {at(-10, -10), at(110, -10), at(110, 60), at(-10, 60)}, 4, 4, 2 * 100 * 50},
        // Its long side stays outside the corner of the rect: a 20 × 10 piece is left.
        ClipCase{"TriangleCorner", {at(80, 40), at(120, 40), at(80, 80)}, 3, 4, 2 * 20 * 10}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PolygonClipEdges, TextureCoordinatesFollowTheCut) {
    // s runs 0 … 1 from x = 50 to x = 150; the cut at x = 100 lands at s = 0.5.
    const FlatVertex quad[4] = {at(50, 10, 0, 0), at(150, 10, 1, 0), at(150, 40, 1, 1), at(50, 40, 0, 1)};
    FlatVertex out[kMaxClipOutput];
    const int n = clipToRect(quad, 4, 0, 0, 100, 50, out);
    ASSERT_EQ(n, 4);
    for (int i = 0; i < n; ++i) {
        EXPECT_NEAR(out[i].s, (out[i].x - 50) / 100, 1e-5f);
        EXPECT_NEAR(out[i].t, (out[i].y - 10) / 30, 1e-5f);
    }
}

TEST(PolygonClipEdges, AnEmptyRectOrTooFewCornersKeepNothing) {
    const FlatVertex quad[4] = {at(10, 10), at(90, 10), at(90, 40), at(10, 40)};
    FlatVertex out[kMaxClipOutput];
    EXPECT_EQ(clipToRect(quad, 4, 50, 0, 50, 50, out), 0);
    EXPECT_EQ(clipToRect(quad, 2, 0, 0, 100, 50, out), 0);
}

}  // namespace
}  // namespace sky
