#include <gtest/gtest.h>

#include <cmath>

#include "app/PilotLanding.h"

namespace sky {
namespace {

// A zone 40 wide and 80 long (north-south) centred at the origin on the runway.
Runway runwayFrom(Vec3 aircraft) {
    return Runway::of({0, 2, 0}, {1, 0, 0}, 20, {0, 0, 1}, 40, aircraft);
}

AircraftState at(Vec3 p, bool onGround = false, bool gearDown = true) {
    AircraftState s;
    s.position = p;
    s.onGround = onGround;
    s.gearDown = gearDown;
    s.turnRadius = 25;
    s.forward = {0, 0, -1};  // down the runways these tests land on, from the north
    return s;
}

TEST(PilotLanding, TheRunwayIsTheLongSideLandedOnFromTheAircraftsEnd) {
    const Runway fromNorth = runwayFrom({100, 50, 900});
    EXPECT_NEAR(fromNorth.axis.z, -1, 1e-6f);  // flown southwards
    EXPECT_EQ(fromNorth.halfLength, 40);
    EXPECT_EQ(fromNorth.halfWidth, 20);
    EXPECT_LT(fromNorth.along({100, 50, 900}), 0);

    const Runway fromSouth = runwayFrom({-100, 50, -900});
    EXPECT_NEAR(fromSouth.axis.z, 1, 1e-6f);

    // The longer side along the zone's x: the runway runs east-west.
    const Runway eastWest = Runway::of({0, 2, 0}, {1, 0, 0}, 50, {0, 0, 1}, 10, {-500, 40, 30});
    EXPECT_NEAR(eastWest.axis.x, 1, 1e-6f);
    EXPECT_EQ(eastWest.halfLength, 50);
    EXPECT_TRUE(eastWest.contains({45, 2, 5}));
    EXPECT_FALSE(eastWest.contains({45, 2, 15}));
}

TEST(PilotLanding, OutToTheLineThenDownItToTheRunway) {
    const Runway runway = runwayFrom({300, 50, 900});
    LandingPlanner planner;
    const float touchdown = LandingPlanner::touchdownAlong(runway);
    const float length = LandingPlanner::finalLength(25);

    // Far off to the side: to the start of the final approach, at the approach height: with the gear
    // up above where it comes down by itself, with it down below.
    LandingStep step = planner.update(runway, at({300, 50, 900}, false, false));
    EXPECT_EQ(step.phase, PilotPhase::Approach);
    EXPECT_NEAR(runway.along(step.aim), touchdown - length, 1e-3f);
    EXPECT_NEAR(runway.across(step.aim), 0, 1e-3f);
    EXPECT_EQ(step.height, LandingPlanner::kApproachHeight);
    EXPECT_EQ(step.climbDeg, 0);
    step = planner.update(runway, at({300, 50, 900}));
    EXPECT_EQ(step.phase, PilotPhase::Approach);
    EXPECT_EQ(step.height, LandingPlanner::kGearDownApproachHeight);
    EXPECT_LT(LandingPlanner::kGearDownApproachHeight, 30);
    EXPECT_GT(LandingPlanner::kApproachHeight, 30);

    // On the line: down the approach, aiming ahead on the centre line, lower the nearer it gets.
    step = planner.update(runway,
                          at(runway.centre + runway.axis * (touchdown - 0.5f * length) + Vec3(10, 18, 0)));
    EXPECT_EQ(step.phase, PilotPhase::Final);
    EXPECT_NEAR(runway.across(step.aim), 0, 1e-3f);
    EXPECT_EQ(step.climbDeg, -LandingPlanner::kGlideDeg);  // the line goes down as it is flown
    const float far = step.height;
    step =
        planner.update(runway, at(runway.centre + runway.axis * (touchdown - 0.2f * length) + Vec3(0, 8, 0)));
    EXPECT_EQ(step.phase, PilotPhase::Final);
    EXPECT_LT(step.height, far);
    EXPECT_GT(step.height, LandingPlanner::kRunwayHeight);
    // Low over the runway the descent flattens, and the height asked for is below the runway: the
    // wheels come down nose up and stay on it.
    for (const float along : {touchdown - 10, touchdown + 5}) {
        step = planner.update(runway, at(runway.centre + runway.axis * along + Vec3(0, 3, 0)));
        EXPECT_EQ(step.phase, PilotPhase::Final) << along;
        EXPECT_LT(step.height, LandingPlanner::kRunwayHeight) << along;
        EXPECT_EQ(step.climbDeg, -LandingPlanner::kFlareDeg) << along;
    }
    EXPECT_LT(LandingPlanner::kFlareDeg, LandingPlanner::kGlideDeg);

    // On the ground: taxi up to the zone, stop in it.
    EXPECT_EQ(planner.update(runway, at(runway.centre - runway.axis * 60.0f, true)).phase, PilotPhase::Taxi);
    EXPECT_EQ(planner.update(runway, at(runway.centre - runway.axis * 10.0f, true)).phase, PilotPhase::Stop);
    EXPECT_EQ(planner.update(runway, at(runway.centre + runway.axis * 30.0f, true)).phase, PilotPhase::Stop);
}

TEST(PilotLanding, GoesRoundWhenTheApproachCannotEndInTheZone) {
    const Runway runway = runwayFrom({0, 50, 900});
    const float touchdown = LandingPlanner::touchdownAlong(runway);
    const float length = LandingPlanner::finalLength(25);
    const Vec3 onFinal = runway.centre + runway.axis * (touchdown - 0.5f * length) + Vec3(0, 15, 0);
    struct Case {
        const char* what;
        AircraftState aircraft;
    };
    const Case cases[] = {
        {"gear still up low on the approach", at(onFinal, false, false)},
        {"flown past the zone", at(runway.centre + runway.axis * 60.0f + Vec3(0, 10, 0))},
        {"rolled past the zone", at(runway.centre + runway.axis * 60.0f, true)},
        {"far off the line", at(onFinal + Vec3(length, 0, 0))},
    };
    for (const Case& c : cases) {
        LandingPlanner planner;
        ASSERT_EQ(planner.update(runway, at(onFinal)).phase, PilotPhase::Final);
        EXPECT_EQ(planner.update(runway, c.aircraft).phase, PilotPhase::Approach) << c.what;
    }
    // Heading away from the runway at the start of the line: round first, then down.
    AircraftState away = at(onFinal);
    away.forward = -away.forward;
    EXPECT_EQ(LandingPlanner().update(runway, away).phase, PilotPhase::Approach);
    // Gear up and low on the line: no way down until it is high enough for the gear to come down.
    LandingPlanner planner;
    EXPECT_EQ(planner.update(runway, at(onFinal, false, false)).phase, PilotPhase::Approach);
    EXPECT_EQ(planner.update(runway, at(onFinal + Vec3(0, 30, 0), false, false)).phase, PilotPhase::Final);
}

}  // namespace
}  // namespace sky
