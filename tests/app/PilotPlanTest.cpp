#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "app/PilotPlan.h"

namespace sky {
namespace {

TEST(PilotPlan, NextRouteItemIsTheFirstShownOneNotYetCollected) {
    using S = RouteItemState;
    struct Case {
        std::vector<S> items;
        int next;
    };
    const Case cases[] = {
        {{}, -1},
        {{{true, false}, {false, false}}, 0},
        {{{true, true}, {true, false}, {true, false}}, 1},     // collected ones are passed over
        {{{false, false}, {false, false}, {true, false}}, 2},  // a later item shown early
        {{{true, true}, {false, true}}, -1},                   // all collected: the landing is next
        {{{false, false}}, -1},                                // none shown
    };
    for (const Case& c : cases) EXPECT_EQ(nextRouteItem(c.items), c.next) << c.items.size() << " items";
}

TEST(PilotPlan, ThrottleComesDownPhaseByPhaseAndOnlyTheStopHolds) {
    for (const int multiplier : {1, 5}) {
        const AircraftTraits aircraft = AircraftTraits::of(multiplier);
        const auto throttle = [&](PilotPhase phase) { return throttleFor(phase, aircraft); };
        EXPECT_LE(throttle(PilotPhase::Approach), throttle(PilotPhase::Route)) << multiplier;
        EXPECT_LE(throttle(PilotPhase::Final), throttle(PilotPhase::Approach)) << multiplier;
        // On final the speed stays well above the stall (0.1) and in the fuller pitch range (0.3);
        // taxiing the stick still steers (above 0.1).
        EXPECT_GT(throttle(PilotPhase::Final), 0.3f) << multiplier;
        EXPECT_GT(throttle(PilotPhase::Taxi), 0.1f) << multiplier;
        EXPECT_EQ(throttle(PilotPhase::Stop), 0.0f) << multiplier;
    }
    // The slow aircraft go flat out along the route; the fast ones no faster than the slow ones can
    // steer through it.
    EXPECT_EQ(throttleFor(PilotPhase::Route, AircraftTraits::of(1)), 1.0f);
    EXPECT_LE(throttleFor(PilotPhase::Route, AircraftTraits::of(5)) * AircraftTraits::of(5).unitsPerSpeed,
              kCruiseUnits + 0.01f);
    for (PilotPhase phase : {PilotPhase::Route, PilotPhase::Approach, PilotPhase::Final, PilotPhase::Taxi})
        EXPECT_FALSE(holdFor(phase)) << int(phase);
    EXPECT_TRUE(holdFor(PilotPhase::Stop));
}

TEST(PilotPlan, ItemsArePassedTurnedHalfWayToTheNextOne) {
    struct Case {
        Vec3 before, item;
        std::optional<Vec3> after;
        Vec3 through;
    };
    const float h = std::sqrt(0.5f);
    const Case cases[] = {
        {{0, 0, 0}, {0, 5, 100}, Vec3(0, 40, 200), {0, 0, 1}},     // straight on: heights do not count
        {{0, 0, 0}, {0, 0, 100}, Vec3(100, 0, 100), {h, 0, h}},    // a right angle: half of it
        {{0, 0, 0}, {0, 0, 100}, Vec3(-100, 0, 100), {-h, 0, h}},  // to the left
        {{0, 0, 0}, {0, 0, 100}, std::nullopt, {0, 0, 1}},         // the last item: the way in
        {{0, 0, 100}, {0, 0, 100}, Vec3(100, 0, 100), {1, 0, 0}},  // no way in: the way out
    };
    for (const Case& c : cases) {
        const Vec3 got = passDirection(c.before, c.item, c.after ? &*c.after : nullptr);
        EXPECT_NEAR(got.x, c.through.x, 1e-3f) << c.item.x << "," << c.item.z;
        EXPECT_NEAR(got.z, c.through.z, 1e-3f) << c.item.x << "," << c.item.z;
        EXPECT_EQ(got.y, 0.0f);
    }
}

TEST(PilotPlan, TheHeightLeansTowardsAHighOrLowNextItemWithinTheItemsOwnWindow) {
    struct Case {
        float nextHeight;
        float low, high;
    };
    // 100 to the item, 100 on to the next: at 10 degrees 200 * tan(10) = 35 can be climbed on the way.
    const Case cases[] = {
        {30, 30, 30},     // reachable from the item's own height
        {70, 34, 34},     // too high: as high as the item allows
        {-10, 26, 26},    // too low: as low as the item allows
        {60, 30, 30.1f},  // 30 short of 35: reachable
    };
    for (const Case& c : cases) {
        const Vec3 next(0, c.nextHeight, 200);
        const float got = routeHeight({0, 30, 0}, {0, 30, 100}, &next, 10, 4);
        EXPECT_GE(got, c.low - 0.01f) << c.nextHeight;
        EXPECT_LE(got, c.high + 0.01f) << c.nextHeight;
    }
    EXPECT_EQ(routeHeight({0, 0, 0}, {0, 30, 100}, nullptr, 10, 4), 30);
}

}  // namespace
}  // namespace sky
