#include <gtest/gtest.h>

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
    EXPECT_EQ(throttleFor(PilotPhase::Route), 1.0f);
    EXPECT_LE(throttleFor(PilotPhase::Approach), throttleFor(PilotPhase::Route));
    EXPECT_LT(throttleFor(PilotPhase::Final), throttleFor(PilotPhase::Approach));
    // On final the speed stays well above the stall (0.1) and in the fuller pitch range (0.3).
    EXPECT_GT(throttleFor(PilotPhase::Final), 0.3f);
    EXPECT_GT(throttleFor(PilotPhase::Taxi), 0.1f);
    EXPECT_EQ(throttleFor(PilotPhase::Stop), 0.0f);
    for (PilotPhase phase : {PilotPhase::Route, PilotPhase::Approach, PilotPhase::Final, PilotPhase::Taxi})
        EXPECT_FALSE(holdFor(phase)) << int(phase);
    EXPECT_TRUE(holdFor(PilotPhase::Stop));
}

}  // namespace
}  // namespace sky
