#include <gtest/gtest.h>

#include <vector>

#include "app/PilotSteering.h"

namespace sky {
namespace {

TEST(PilotSteering, HeadingErrorIsPositiveToTheRight) {
    struct Case {
        Vec3 forward, to;
        float error;
    };
    const Case cases[] = {
        {{0, 0, 1}, {0, 5, 100}, 0},     // ahead (height plays no part)
        {{0, 0, 1}, {100, 0, 0}, 90},    // right of a northbound aircraft
        {{0, 0, 1}, {-100, 0, 0}, -90},  // left
        {{0, 0, 1}, {0, 0, -100}, 180},  // behind
        {{1, 0, 0}, {0, 0, 100}, -90},   // eastbound: north is to the left
        {{1, 0, 0}, {100, 0, -100}, 45},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(headingErrorDeg(c.forward, {0, 0, 0}, c.to), c.error, 1e-3f)
            << c.to.x << "," << c.to.z << " from forward " << c.forward.x << "," << c.forward.z;
}

TEST(PilotSteering, TurnsTowardsTheErrorWithHysteresis) {
    struct Step {
        float error, coast;
        int turn;
    };
    // Each row runs on from the state the row before left.
    const std::vector<Step> steps = {
        {3, 0, 0},                      // inside the start threshold: stays centred
        {5, 0, 1},                      // beyond it: turns right
        {2, 0, 1},                      // between the thresholds: keeps turning
        {6, 5.5f, 0},                   // what it will still turn covers the error: centres early
        {2, 0, 0},                      // between the thresholds: stays centred
        {-5, 0, -1},                    // beyond on the left: turns left
        {-3, -2.5f, 0}, {-20, 10, -1},  // turning the wrong way adds to the error
        {4, 0, 0},                      // predicted on the other side: lets go first
        {4.5f, 0, 1},
    };
    TurnSteering steering;
    for (std::size_t i = 0; i < steps.size(); ++i)
        EXPECT_EQ(steering.update(steps[i].error, steps[i].coast), steps[i].turn) << "step " << i;
}

TEST(PilotSteering, PitchSwitchesAroundTheWantedStickValue) {
    struct Step {
        float wanted, smoothed;
        int pitch;
    };
    const std::vector<Step> steps = {
        {0.5f, 0.0f, 1},                      // below a nose-down value: nose down
        {0.5f, 0.5f, 1},                      // inside the band: keeps going
        {0.5f, 0.7f, 0},                      // above it: centres, the stick falls back
        {0.5f, 0.45f, 0},                     // inside the band: stays centred
        {-0.5f, 0.0f, -1},                    // a nose-up value: nose up
        {-0.5f, -0.7f, 0},                    // past it: centres
        {-0.5f, 0.2f, -1}, {0.0f, 0.0f, -1},  // at the value: as it was
        {0.0f, 0.3f, -1},                     // above zero: nose up
        {0.0f, -0.3f, 1},                     // below zero: nose down
    };
    PitchSteering steering;
    for (std::size_t i = 0; i < steps.size(); ++i)
        EXPECT_EQ(steering.update(steps[i].wanted, steps[i].smoothed), steps[i].pitch) << "step " << i;
}

TEST(PilotSteering, AReversalGoesThroughTheCentre) {
    struct Case {
        int last, next, given;
    };
    const Case cases[] = {{1, -1, 0}, {-1, 1, 0}, {0, 1, 1}, {0, -1, -1}, {1, 1, 1}, {1, 0, 0}, {0, 0, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(throughCentre(c.last, c.next), c.given) << c.last << " to " << c.next;
}

TEST(PilotSteering, WantedPitchClimbsBelowTheHeightAndDescendsAbove) {
    constexpr float kDegPerUnit = 15;
    // Low: nose up (negative stick); high: nose down; level and at height: nothing.
    EXPECT_LT(wantedPitchStick(20, 10, 0, kDegPerUnit), -0.5f);
    EXPECT_GT(wantedPitchStick(-20, 10, 0, kDegPerUnit), 0.5f);
    EXPECT_NEAR(wantedPitchStick(0, 10, 0, kDegPerUnit), 0, 1e-6f);
    // Already pitched up as far as wanted: asks for less than from level.
    const float fromLevel = wantedPitchStick(20, 10, 0, kDegPerUnit);
    EXPECT_GT(wantedPitchStick(20, 10, -20, kDegPerUnit), fromLevel);
    // Pitch given the way the aircraft keeps it, 0..360: 340 is 20 nose up.
    EXPECT_NEAR(wantedPitchStick(20, 10, 340, kDegPerUnit), wantedPitchStick(20, 10, -20, kDegPerUnit),
                1e-4f);
    // On a descending line, at its height: down with it; above it: further down.
    const float onLine = wantedPitchStick(0, 10, 0, kDegPerUnit, -6);
    EXPECT_GT(onLine, 0.1f);
    EXPECT_GT(wantedPitchStick(-5, 10, 0, kDegPerUnit, -6), onLine);
    // A huge error climbs no steeper than a small but steep one.
    EXPECT_NEAR(wantedPitchStick(1000, 10, 0, kDegPerUnit), wantedPitchStick(500, 10, 0, kDegPerUnit), 1e-4f);
}

}  // namespace
}  // namespace sky
