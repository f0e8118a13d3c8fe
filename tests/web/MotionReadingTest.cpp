#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "app/web/MotionReading.h"

namespace sky {
namespace {

struct TurnCase {
    const char* what;
    glm::vec3 browser;  // m/s², the force holding the device up, in its portrait axes
    int angle;          // the screen's orientation angle
    glm::vec3 game;     // gravity in g, in the axes of the screen as the player sees it
};

void PrintTo(const TurnCase& c, std::ostream* out) {
    *out << c.what;
}

constexpr float G = kStandardGravity;

class MotionTurns : public ::testing::TestWithParam<TurnCase> {};

TEST_P(MotionTurns, GravityPointsWhereThePlayerSeesIt) {
    const TurnCase& c = GetParam();
    const glm::vec3 got = accelerometerFromMotion(c.browser, c.angle);
    EXPECT_NEAR(got.x, c.game.x, 1e-5f);
    EXPECT_NEAR(got.y, c.game.y, 1e-5f);
    EXPECT_NEAR(got.z, c.game.z, 1e-5f);
}

// Held upright, the screen's bottom edge is down whichever way the device was turned to get there.
INSTANTIATE_TEST_SUITE_P(
    Orientations, MotionTurns,
    ::testing::Values(TurnCase{"lying face up", {0, 0, G}, 0, {0, 0, -1}},
                      TurnCase{"portrait, upright", {0, G, 0}, 0, {0, -1, 0}},
                      TurnCase{"portrait, tipped right", {-G / 2, 0, 0}, 0, {0.5f, 0, 0}},
                      TurnCase{"landscape turned left, upright", {G, 0, 0}, 90, {0, -1, 0}},
                      TurnCase{"landscape turned left, tipped right", {0, G / 2, 0}, 90, {0.5f, 0, 0}},
                      TurnCase{"portrait upside down, upright", {0, -G, 0}, 180, {0, -1, 0}},
                      TurnCase{"landscape turned right, upright", {-G, 0, 0}, 270, {0, -1, 0}},
                      TurnCase{"landscape turned right, tipped right", {0, -G / 2, 0}, 270, {0.5f, 0, 0}},
                      TurnCase{"a negative angle counts round", {-G, 0, 0}, -90, {0, -1, 0}},
                      TurnCase{"an angle past a full turn counts round", {G, 0, 0}, 450, {0, -1, 0}},
                      TurnCase{"an odd angle goes to the nearest quarter", {G, 0, 0}, 80, {0, -1, 0}}));

TEST(MotionReading, APartThatIsNotANumberGivesTheRestReading) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    for (const glm::vec3 bad : {glm::vec3(nan, 0, G), glm::vec3(0, inf, 0), glm::vec3(0, 0, -inf)}) {
        const glm::vec3 got = accelerometerFromMotion(bad, 0);
        EXPECT_EQ(got, glm::vec3(0, 0, -1));
    }
}

}  // namespace
}  // namespace sky
