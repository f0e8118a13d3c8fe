#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "app/PilotAircraft.h"
#include "app/PilotRoute.h"

namespace sky {
namespace {

// A leg north from the origin to (0, 20, 100), turning right half way through the item.
const RouteLeg kLeg{{0, 0, 0}, {0, 0, 1}, {0, 20, 100}, glm::normalize(Vec3(1, 0, 1))};
const RouteLeg kNext{{0, 20, 100}, glm::normalize(Vec3(1, 0, 1)), {100, 20, 100}, {1, 0, 0}};

TEST(PilotRoute, TheLegRunsFromItemToItemLeavingEachTheWayItIsPassed) {
    EXPECT_LT(glm::length(kLeg.at(0) - kLeg.from), 1e-4f);
    EXPECT_LT(glm::length(kLeg.at(1) - kLeg.to), 1e-4f);
    EXPECT_NEAR(kLeg.at(0.5f).y, 10, 1e-4f);
    // Bowed left of the straight line first, so it arrives heading right of north.
    EXPECT_LT(kLeg.at(0.8f).x, 0);
    const Vec3 arrival = kLeg.at(1) - kLeg.at(0.98f);
    EXPECT_GT(arrival.x, 0);
}

TEST(PilotRoute, ItAimsAheadOnThePathAndAtTheItemOncePastOrFarOff) {
    struct Case {
        const char* what;
        Vec3 position;
        bool next;
        bool direct;
        Vec3 aimNear;
        float tol;
    };
    const Case cases[] = {
        {"on the path: ahead on it", {0, 0, 20}, true, false, kLeg.at(0.4f), 6},
        {"close to the item: round onto the next leg", {0, 20, 95}, true, false, kNext.at(0.2f), 8},
        {"close to the last item: the item", {0, 20, 95}, false, false, kLeg.to, 1e-3f},
        {"past the item: straight back to it", {10, 20, 115}, true, true, kLeg.to, 1e-3f},
        {"far off the path: straight to the item", {200, 20, 30}, true, true, kLeg.to, 1e-3f},
    };
    for (const Case& c : cases) {
        const RouteAim got = followRoute(c.position, kLeg, c.next ? &kNext : nullptr, 20, 60);
        EXPECT_EQ(got.direct, c.direct) << c.what;
        EXPECT_LT(glm::length(Vec3(got.aim.x - c.aimNear.x, 0, got.aim.z - c.aimNear.z)), c.tol) << c.what;
    }
}

TEST(PilotAircraft, TheTurnRadiusGrowsWithTheDistanceMultiplierNotWithSpeed) {
    const AircraftTraits slow = AircraftTraits::of(1), fast = AircraftTraits::of(5);
    // 10 units a second turning 16 * 3 / 1.9 degrees a second, per unit of speed.
    EXPECT_NEAR(slow.turnRadius(), 10 / glm::radians(16 * 3 / 1.9f), 0.01f);
    EXPECT_NEAR(fast.turnRadius(), 5 * slow.turnRadius(), 0.01f);
    EXPECT_EQ(AircraftTraits::of(0).turnRadius(), slow.turnRadius());  // an unset multiplier moves as 1
    EXPECT_FLOAT_EQ(fast.throttleFor(20, 0.35f, 1), 0.4f);
    EXPECT_FLOAT_EQ(fast.throttleFor(5, 0.35f, 1), 0.35f);
    EXPECT_FLOAT_EQ(slow.throttleFor(20, 0.35f, 1), 1.0f);
}

TEST(PilotAircraft, APointInsideTheTurnCircleCannotBeTurnedFor) {
    struct Case {
        Vec3 to;
        bool reachable;
    };
    // Heading north from the origin, turn radius 50, no slack.
    const Case cases[] = {
        {{0, 0, 200}, true},    // straight ahead
        {{0, 0, -200}, true},   // far behind: round to it
        {{40, 0, 10}, false},   // close beside on the right: inside the right-hand circle
        {{-40, 0, 10}, false},  // and on the left
        {{120, 0, 0}, true},    // beside but beyond the circle
        {{50, 0, -60}, true},   // behind on the right, outside the circle
    };
    for (const Case& c : cases)
        EXPECT_EQ(withinTurn({0, 0, 1}, {0, 0, 0}, c.to, 50, 0), c.reachable) << c.to.x << "," << c.to.z;
    EXPECT_FALSE(withinTurn({0, 0, 1}, {0, 0, 0}, {120, 0, 0}, 50, 30));  // slack for the turn's entry
}

}  // namespace
}  // namespace sky
