// The aircraft controller's start-up and per-frame flight on the flight fixture.
#include <cmath>

#include "tests/game/flight/HeliControllerFixture.h"
#include "tests/support/CaseNames.h"

namespace sky::test {
namespace {

using HeliFlight = HeliControllerTest;

// The fixture's frame length, for case tables.
constexpr float kFrame = 1.0f / 60.0f;

// Euler angles read back in the range 0 to 360, so a bank of -90 comes back as 270. The wrap
// returns it to -90, which lets the tests compare signed limits directly.
float bankOf(const Transform& t) {
    return wrap180(t.localEulerAngles().z);
}

// The statics are dirtied before the load and the saved failure flag after it, but all before the
// first frame. The checks between load and frame() therefore see only what creation does, and
// those after frame() see what the start adds.
TEST_F(HeliFlight, StartPreparesTheFlight) {
    // Leftovers of an earlier flight that the start must not keep.
    HeliController::islanded_Success = false;
    HeliController::isPlane_hitted = true;
    HeliController::isGravity = true;
    // The static and the scene's board name the same plane, so the later check on player_numb
    // holds whichever of the two is read.
    MainMenuManager_AP::plane_number = 2;
    load([](Json& doc) {
        componentIn(doc, "HUD/throtle Slider", "Slider")["value"] = 0.7;
        boardChooses(2)(doc);
        objectIn(doc, "Aircraft")["transform"]["euler"] = {0, 90, 0};
    });
    // Written after the load and before the first frame, so the zero read further down can only
    // come from the start and not from creation.
    Prefs::setInt(keys::Failed, 1);

    // Creation.
    EXPECT_FALSE(HeliController::isGravity);
    EXPECT_EQ(heli->player_numb, 2);
    EXPECT_FALSE(shown("Aircraft/SpeedStreaks"));

    frame();
    EXPECT_EQ(HeliController::instance.get(), heli);
    EXPECT_TRUE(HeliController::islanded_Success);
    EXPECT_FALSE(HeliController::isPlane_hitted);
    // The declared default of this field is 5. The start lowers it to 1 for an aircraft without
    // isPlane_Max, and this factor then scales the distance covered.
    EXPECT_EQ(heli->isPlane_Exspeed, 1) << "a slow aircraft moves at one fifth";
    EXPECT_FLOAT_EQ(throttle->value(), 0) << "a runway start begins with the throttle closed";
    EXPECT_NEAR(heli->rot.y, 90, 1e-3);
    EXPECT_FALSE(label("HUD/CounterVal").enabled());
    EXPECT_FALSE(shown("HUD/AltitudeAlert"));
    EXPECT_EQ(Prefs::getInt(keys::Failed), 0);
    EXPECT_EQ(Application::targetFrameRate(), 60);
    EXPECT_EQ(heli->rb.get(), aircraft->getComponent<Rigidbody>());
    EXPECT_EQ(heli->spText.get(), object("HUD/SpeedText")->getComponent<Text>());
    EXPECT_EQ(heli->angleVal.get(), object("HUD/AngleMeter")->getComponent<RectTransform>());

    // The inert copy of the up button: beside the original, without a touch trigger.
    ASSERT_TRUE(heli->upButton1);
    EXPECT_EQ(heli->upButton1->transform().parent(), &object("HUD")->transform());
    EXPECT_EQ(heli->upButton1->getComponent<EventTrigger>(), nullptr);
    EXPECT_NE(heli->upButton->getComponent<EventTrigger>(), nullptr);
    EXPECT_EQ(heli->upButton1->name(), "Upbtn(Clone)");
    // Counting over all live objects catches a copy that kept the plain name. A lookup by the name
    // "Upbtn" has to find the live button, so exactly one object may carry it.
    int named = 0;
    for (const auto& o : Runtime::objects()) named += o->name() == "Upbtn";
    EXPECT_EQ(named, 1) << "the name stays unique to the live button";

    // The scheduled calls of the start.
    EXPECT_FALSE(heli->rig);
    auto* engine = aircraft->getComponent<AudioSource>();
    // The rigidbody reference and the first altitude sample come from delayed calls, so they are
    // still unset straight after the first frame. At 0.15 s both are in place while the engine is
    // still muted, and the further 0.2 s passes the moment at which startSound unmutes it.
    runFor(0.15f);
    EXPECT_EQ(heli->rig.get(), aircraft->getComponent<Rigidbody>());
    EXPECT_FLOAT_EQ(heli->heightVal, 2);
    EXPECT_TRUE(engine->mute);
    runFor(0.2f);
    EXPECT_FALSE(engine->mute) << "startSound unmutes the engine while the life balance is not negative";
}

// One row holds the settled values for full throttle. The needle angle and the read-out both
// derive from displayV: 280 gives 280 / 1.5 = 186.7, shown as 187, and 108 - 140 = -32, which is
// 328. With the boost, 280 × 1.35 = 378 gives 252 and 108 - 189 = -81, which is 279.
struct FullThrottleCase {
    const char* name;
    bool boost;
    const char* readOut;
    float boostFactor;
    int needle;  // world z angle of the needle
};

class FullThrottleTest : public HeliFlight, public ::testing::WithParamInterface<FullThrottleCase> {};

TEST_P(FullThrottleTest, FullThrottleSettlesTheReadOut) {
    const FullThrottleCase& c = GetParam();
    load();
    frame();
    // The throttle is opened only after the first frame, because a runway start closes it and
    // would wipe an earlier value.
    throttle->setValue(1);
    if (c.boost) heli->callMethod("boostButton");
    EXPECT_EQ(shown("HUD/Boost/x1"), !c.boost);
    EXPECT_EQ(shown("HUD/Boost/xx"), c.boost);

    runFor(5);
    // Each frame closes a fraction 0.2 × dt of the gap to throttle × boost factor.
    const float before = heli->speed;
    // With the throttle at 1 the product of throttle and boost factor is the boost factor alone,
    // so speedBoost can stand as the target. It is nearly settled after 5 s, so its own change
    // within the measured frame stays below the tolerance.
    const float target = heli->speedBoost;
    frame();
    EXPECT_NEAR(heli->speed, before + (target - before) * 0.2f * kDt, 1e-6);

    // At a rate of 0.2 per second, 50 s in total leave e^-10, about 0.00005, of the first gap. On
    // a scale of 280 that is roughly 0.01 units, too little to move the rounded text or the needle
    // beyond its tolerance.
    runFor(45);
    EXPECT_NEAR(heli->speedBoost, c.boostFactor, 1e-4);
    EXPECT_EQ(label("HUD/SpeedText").text, c.readOut);
    EXPECT_NEAR(object("HUD/Needle")->transform().eulerAngles().z, wrap360(108 - 0.5f * heli->displayV),
                1e-2);
    // The check before this one takes displayV from the controller itself, so it would still pass
    // if the scale of displayV were wrong. The fixed angle from the table pins that scale.
    EXPECT_NEAR(object("HUD/Needle")->transform().eulerAngles().z, c.needle, 1);
    EXPECT_NEAR(position().y, 2, 1e-4) << "the ground run holds the runway height";
}

INSTANTIATE_TEST_SUITE_P(Boost, FullThrottleTest,
                         ::testing::Values(FullThrottleCase{"plain", false, "187", 1.0f, 328},
                                           FullThrottleCase{"boosted", true, "252", 1.35f, 279}),
                         CaseName());

// Two complete runs differ only in isPlane_Max, which has to be in the scene before the start
// derives the distance factor from it. The factors 5 and 1 give the ratio.
TEST_F(HeliFlight, FastAircraftCoverFiveTimesTheDistance) {
    float covered[2] = {};
    for (bool fast : {false, true}) {
        // The loop runs whole fixture cycles inside the one GoogleTest already wraps around the
        // body. SetUp is therefore entered again before any TearDown, and TearDown runs once more
        // after the last round; changes to the fixture must keep both repeatable.
        SetUp();
        load([=](Json& doc) { heliFields(doc)["isPlane_Max"] = fast; });
        frame();
        throttle->setValue(1);
        const float z0 = position().z;
        runFor(3);
        covered[fast] = position().z - z0;
        TearDown();
    }
    // The slow run is the divisor below. An aircraft that never moved would make the ratio
    // meaningless, so the test stops here instead.
    ASSERT_GT(covered[0], 1);
    EXPECT_NEAR(covered[1] / covered[0], 5, 1e-3);
}

// isFly marks the first second of an air start, during which the speed stays at 1 whatever the
// throttle says. The loop follows that phase to its end, then the test checks the first easing
// step and the settled speed.
TEST_F(HeliFlight, AirStartFliesAtSpeedOneForExactlyOneSecond) {
    load(airStart(50, 0.5f));
    frame();
    const double started = Time::time();
    EXPECT_FLOAT_EQ(throttle->value(), 0.5f) << "an air start keeps the scene's throttle";
    EXPECT_FALSE(heli->isLandingGear);
    EXPECT_FLOAT_EQ(gearPlayer().speed("aircraft_landing_Gear"), 50) << "the gear goes up at once";

    int frameCount = 0;
    // The bound of 120 frames, two seconds, ends the loop even if isFly is never cleared; the time
    // check that follows then fails instead of the test hanging.
    while (heli->isFly && frameCount < 120) {
        EXPECT_FLOAT_EQ(heli->speed, 1);
        frame();
        ++frameCount;
    }
    EXPECT_NEAR(Time::time() - started, 1.0, kDt);
    EXPECT_FLOAT_EQ(heli->speed, 1);
    // The frame that clears isFly still leaves the speed at 1, and easing starts with the next
    // one. A single step toward 0.5 takes off about 0.5 × 0.2 / 60 = 0.0017, which is why the
    // lower bound is 0.99.
    frame();
    EXPECT_LT(heli->speed, 1);
    EXPECT_GT(heli->speed, 0.99f) << "then the speed eases toward the throttle";
    // After 40 s the gap of 0.5 has shrunk by e^-8 to about 0.0002, inside the tolerance.
    runFor(40);
    EXPECT_NEAR(heli->speed, 0.5f, 1e-3);
}

TEST_F(HeliFlight, StallInTheAirSwitchesGravityOnForGood) {
    load(airStart(60, 0));
    frame();
    const Rigidbody* body = aircraft->getComponent<Rigidbody>();
    float t = 0;
    // The 20 s limit keeps a stall that never comes from looping forever. The expected time is 1 +
    // 11.5 = 12.5 s, so the limit leaves ample room.
    while (!HeliController::isGravity && t < 20) {
        frame();
        t += kDt;
    }
    ASSERT_TRUE(HeliController::isGravity);
    // Speed 1 for the first second, then e^(-0.2 t) reaches 0.1 after ln 10 / 0.2 seconds.
    EXPECT_NEAR(t, 1 + std::log(10.0f) / 0.2f, 0.1f);
    EXPECT_LE(heli->speed, 0.1f);
    EXPECT_TRUE(body->useGravity);

    const float y0 = position().y;
    const float pitch0 = heli->rot.x;
    runFor(1);
    EXPECT_LT(position().y, y0 - 2) << "gravity pulls the aircraft down";
    EXPECT_GT(heli->rot.x, pitch0 + 2) << "the nose eases down";

    // Five seconds at full throttle bring the speed to about 0.66, far above the stall limit of
    // 0.1. The flags staying set therefore shows that regaining speed does not end the descent.
    throttle->setValue(1);
    runFor(5);
    EXPECT_GT(heli->speed, 0.1f);
    EXPECT_TRUE(HeliController::isGravity) << "no path clears the stall descent";
    EXPECT_TRUE(body->useGravity);
}

// The throttle is closed, so the speed is 0 and all forward movement measured here comes from the
// water drift. The scene puts the aircraft at x = 3000, over the sea, at the runway height of 2,
// so the extra forward motion of an airborne stall stays out of the sum.
TEST_F(HeliFlight, StallOnWaterDriftsForwardAtTwentyUnitsPerSecond) {
    load([](Json& doc) { objectIn(doc, "Aircraft")["transform"]["position"] = {3000, 2, 0}; });
    runFor(0.7f);  // the probe's first look finds the sea
    ASSERT_TRUE(rayCast::isWater);
    EXPECT_TRUE(HeliController::isGravity);
    const float z0 = position().z;
    runFor(1);
    EXPECT_NEAR(position().z - z0, 2 * 1 * 10, 0.5f) << "2 × isPlane_Exspeed × 10 per second at speed 0";
}

TEST_F(HeliFlight, StallOverWaterAboveTheRunwayHeightRunsBothDescents) {
    load([](Json& doc) { objectIn(doc, "Aircraft")["transform"]["position"] = {3000, 10, 0}; });
    runFor(0.7f);  // the probe's first look finds the sea
    ASSERT_TRUE(rayCast::isWater);
    // The airborne share of the drift applies only above the runway height, so the measurement is
    // valid only if the fall during the first 0.7 s has not yet brought the aircraft down.
    ASSERT_GT(position().y, 5);
    const float z0 = position().z;
    runFor(0.2f);
    // (1.5 × 2 in the air + 2 × 10 on water) × isPlane_Exspeed per second, along a nose that is
    // easing down toward 18 degrees.
    const float covered = position().z - z0;
    // The two shares add up to 3 + 20 = 23 units per second, or 4.6 over 0.2 s with a level nose.
    // At the full 18 degrees only cos 18 = 0.95 of that lies along z, about 4.37, so the distance
    // must fall between the two.
    EXPECT_GT(covered, 23 * 0.2f * std::cos(glm::radians(18.0f)));
    EXPECT_LT(covered, 23 * 0.2f + 1e-3f);
}

struct GroundRunCase {
    const char* name;
    float height;
    float speed;
    float pitchInput;  // joyPos.y after one frame from 0 with the stick fully forward
};

class GroundRunPitchTest : public HeliFlight, public ::testing::WithParamInterface<GroundRunCase> {};

// On a fast ground run the easing of the pitch input is applied twice within one frame, elsewhere
// once, and in a stall not at all. One frame from zero makes the number of steps readable from the
// result.
TEST_P(GroundRunPitchTest, PitchInputIsApproachedTwiceAFrameOnAFastGroundRun) {
    const GroundRunCase& c = GetParam();
    load([&](Json& doc) { objectIn(doc, "Aircraft")["transform"]["position"] = {0, c.height, 0}; });
    frame();
    // Height, speed and stick input are set after the first frame, so nothing that frame did to
    // them enters the result. Placing the aircraft again matters because that frame may already
    // have moved it.
    placeAircraft({0, c.height, 0});
    heli->speed = c.speed;
    heli->joyPos = {0, 0};
    frameWithStick({0, 1});
    EXPECT_NEAR(heli->joyPos.y, c.pitchInput, 1e-6);
}

// One step from 0 toward 1 gives 1/60 = 0.01667. Two steps give 1 - (59/60)² = 0.03306, slightly
// less than double because the second step starts from a smaller gap. The stalled row runs at
// 0.05, below the stall limit of 0.1.
INSTANTIATE_TEST_SUITE_P(Runs, GroundRunPitchTest,
                         ::testing::Values(GroundRunCase{"fast on the runway", 2, 0.8f,
                                                         1 - (1 - kFrame) * (1 - kFrame)},
                                           GroundRunCase{"slow on the runway", 2, 0.4f, kFrame},
                                           GroundRunCase{"fast in the air", 50, 0.8f, kFrame},
                                           GroundRunCase{"stalled", 2, 0.05f, 0}),
                         CaseName());

struct CeilingCase {
    const char* name;
    int ceiling;
    float startHeight;
    float expected;
};

class CeilingTest : public HeliFlight, public ::testing::WithParamInterface<CeilingCase> {};

// The limit is tried twice: on the first frame with the scene's start height, then on a running
// flight that is lifted 10 units above it. Both must be corrected within the frame that finds the
// aircraft too high.
TEST_P(CeilingTest, CeilingPushesBackToJustBelowIt) {
    const CeilingCase& c = GetParam();
    load([&](Json& doc) {
        airStart(c.startHeight)(doc);
        heliFields(doc)["transform_y_val"] = c.ceiling;
    });
    frame();
    EXPECT_NEAR(position().y, c.expected, 1e-4);
    placeAircraft({position().x, float(c.ceiling) + 10, position().z});
    frame();
    EXPECT_NEAR(position().y, float(c.ceiling) - 0.001f, 1e-4) << "in the same frame";
}

// A height equal to the ceiling is pushed down too, from 150 to 149.999, so the comparison
// includes the limit itself. At 149.5 the height stays untouched, which shows that the correction
// does not act early.
INSTANTIATE_TEST_SUITE_P(Heights, CeilingTest,
                         ::testing::Values(CeilingCase{"at the ceiling", 150, 150, 149.999f},
                                           CeilingCase{"above it", 150, 180, 149.999f},
                                           CeilingCase{"just below it", 150, 149.5f, 149.5f},
                                           CeilingCase{"low ceiling", 80, 95, 79.999f}),
                         CaseName());

struct GearCase {
    const char* name;
    bool gearDown;
};

class RunwayHoldTest : public HeliFlight, public ::testing::WithParamInterface<GearCase> {};

// The aircraft is put half a unit below the runway height of 2. With the gear down the next frame
// lifts it back to 2; with the gear up the hold does not apply and it stays at 1.5.
TEST_P(RunwayHoldTest, RunwayHoldsTheHeightOnlyWithTheGearDown) {
    const GearCase& k = GetParam();
    const bool gearDown = k.gearDown;
    load();
    frame();
    if (!gearDown) sendMessage(*aircraft, "landingDownGear");
    placeAircraft({0, 1.5f, 0});
    frame();
    EXPECT_NEAR(position().y, gearDown ? 2.0f : 1.5f, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Gear, RunwayHoldTest,
                         ::testing::Values(GearCase{"gear down", true}, GearCase{"gear up", false}),
                         CaseName());

// With isPlaying false the flight itself does not run, yet the bank must still be limited, so the
// limit has to be applied ahead of that gate or apart from it. Values inside -90 to 90 pass
// unchanged.
TEST_F(HeliFlight, BankLimitHoldsOnFramesThatStopAtTheGate) {
    const float cases[][2] = {{-120, -90}, {120, 90}, {45, 45}, {-30, -30}};
    load([](Json& doc) { componentIn(doc, "Level", "GameManager_AP")["isPlaying"] = false; });
    frame();
    for (const auto& [bank, held] : cases) {
        SCOPED_TRACE(bank);
        // The bank is written to the transform and not to rot, because the limit has to act on the
        // actual attitude, wherever it came from.
        aircraft->transform().setLocalEulerAngles({0, 0, bank});
        frame();
        EXPECT_NEAR(bankOf(aircraft->transform()), held, 1e-3);
    }
}

struct RunwayPitchCase {
    const char* name;
    float throttle;
    float pitch;  // joyPos.y 1 × bend_yAxis below speed 0.3, × (bend_yAxis + 5) above
};

class RunwayPitchTest : public HeliFlight, public ::testing::WithParamInterface<RunwayPitchCase> {};

// Full stick is held on both axes for 3600 frames, one minute, so speed and pitch have settled.
// Both throttles lie above the stall limit of 0.1, and one lies on each side of the 0.3 at which
// the pitch authority grows.
TEST_P(RunwayPitchTest, OnTheRunwayThePitchAuthorityDependsOnSpeedAndTheBankHolds) {
    const RunwayPitchCase& c = GetParam();
    load();
    frame();
    throttle->setValue(c.throttle);
    const float heading0 = heli->rot.y;
    for (int i = 0; i < 60 * 60; ++i) frameWithStick({1, 1});
    EXPECT_NEAR(heli->speed, c.throttle, 1e-3);
    EXPECT_NEAR(heli->rot.x, c.pitch, 0.05f);
    EXPECT_FLOAT_EQ(heli->rot.z, 0) << "the bank holds on the ground";
    EXPECT_GT(heli->rot.y, heading0 + 10) << "the heading follows the stick";
    EXPECT_NEAR(position().y, 2, 1e-4);
}

// With bend_yAxis at its default of 10, full stick gives 1 × 10 = 10 degrees at speed 0.2 and 1 ×
// (10 + 5) = 15 degrees at 0.5.
INSTANTIATE_TEST_SUITE_P(Throttles, RunwayPitchTest,
                         ::testing::Values(RunwayPitchCase{"slow", 0.2f, 10},
                                           RunwayPitchCase{"past 0.3", 0.5f, 15}),
                         CaseName());

// The strike is a one-shot flag: the frame that sees it sets joyPos.x to 0.1, clears the flag and
// then runs the normal easing toward the stick. The result after that frame is 0.1 × 59/60 =
// 0.0983, and after a further second about 0.036, so the turn fades by itself.
TEST_F(HeliFlight, BirdStrikeStartsASlightRightTurn) {
    load(airStart(50));
    frame();
    const float heading0 = heli->rot.y;
    HeliController::isPlane_hitted = true;
    frame();
    EXPECT_FALSE(HeliController::isPlane_hitted) << "consumed by the frame";
    EXPECT_NEAR(heli->joyPos.x, 0.1f * (1 - kDt), 1e-6) << "0.1, then eased toward the centred stick";
    EXPECT_GT(heli->rot.y, heading0);
    runFor(1);
    EXPECT_GT(heli->joyPos.x, 0);
    EXPECT_LT(heli->joyPos.x, 0.05f);
    EXPECT_LT(heli->rot.z, 0) << "banked to the right";
}

TEST_F(HeliFlight, HoldButtonStopsTheAircraftAndReleaseRestoresTheBoostFactor) {
    load();
    frame();
    throttle->setValue(1);
    runFor(10);
    ASSERT_GT(heli->speed, 0.5f);

    board->callMethod("pressed");
    frame();
    EXPECT_FLOAT_EQ(heli->speedBoost, 0);
    EXPECT_TRUE(shown("HUD/HoldIndicator"));
    runFor(10);
    // Plain easing at 0.2 per second would leave e^-2, about 0.135, of the speed after ten
    // seconds, which is more than 0.06 from the speed asserted above. Falling below 0.01 shows
    // that the hold slows the aircraft faster than a closed throttle does.
    EXPECT_LT(heli->speed, 0.01f) << "even with the throttle up";

    board->callMethod("notpressed");
    frame();
    EXPECT_FALSE(shown("HUD/HoldIndicator"));
    // The factor climbs from 0 toward 1 at 0.8 per second, so the first frame adds 0.8 / 60 =
    // 0.0133. Ten seconds leave e^-8, about 0.0003, of the gap, which is within the tolerance of
    // the last check.
    EXPECT_NEAR(heli->speedBoost, 0.8f * kDt, 1e-6) << "recovers gradually";
    runFor(10);
    EXPECT_NEAR(heli->speedBoost, 1.0f, 1e-3);
}

// The live button and its inert copy swap places by the read-out: the copy shows at 0, the live
// one from 100, and in between neither is touched. Both stay hidden while tilt steering is on, so
// the test has to leave that mode first.
TEST_F(HeliFlight, UpButtonAndItsCopyFollowTheReadOut) {
    load();
    frames(2);
    ASSERT_TRUE(Aircraft_Handle::tilt) << "the pad starts in tilt steering once it finds its buttons";
    EXPECT_FALSE(shown("HUD/Upbtn"));
    EXPECT_FALSE(heli->upButton1->activeSelf());

    pad->ChnageMode();
    frame();
    EXPECT_EQ(label("HUD/SpeedText").text, "000");
    EXPECT_NEAR(object("HUD/Needle")->transform().eulerAngles().z, 108, 1e-3);
    EXPECT_FALSE(heli->upButton->activeSelf());
    EXPECT_TRUE(heli->upButton1->activeSelf()) << "the inert copy shows while the read-out is 0";

    throttle->setValue(1);
    runFor(1);
    // One second of full throttle brings the read-out to roughly 34, well inside the band where
    // nothing switches. The guards make sure the two checks that follow test that band.
    ASSERT_GT(heli->displayV / 1.5f, 0);
    ASSERT_LT(heli->displayV / 1.5f, 100);
    EXPECT_FALSE(heli->upButton->activeSelf()) << "between 0 and 100 both stay as they are";
    EXPECT_TRUE(heli->upButton1->activeSelf());

    while (heli->displayV / 1.5f < 100 && Time::time() < 60) frame();
    // The loop stops as soon as the read-out reaches 100, that is at displayV 150. The extra frame
    // lets the buttons act on that value even if they were handled before it was computed.
    frame();
    EXPECT_TRUE(heli->upButton->activeSelf());
    EXPECT_FALSE(heli->upButton1->activeSelf());
}

// The start makes a copy and strips its touch trigger, but a button that turns up later is found
// by the per-frame search, whose copy keeps the trigger and is stored in trigger. Until then
// upButton stays null and frames must run without it.
TEST_F(HeliFlight, MissingUpButtonIsSoughtEveryFrameAndItsLateCopyKeepsTheTrigger) {
    load([](Json& doc) {
        Json& hud = objectIn(doc, "HUD")["children"];
        for (auto it = hud.begin(); it != hud.end(); ++it)
            if ((*it)["name"] == "Upbtn") {
                // Erasing invalidates the iterator, so the loop has to leave at once; the scene
                // has only one such button.
                hud.erase(it);
                break;
            }
    });
    frames(2);
    pad->ChnageMode();
    frames(3);
    EXPECT_FALSE(heli->upButton);

    GameObject* late = GameObject::create("Upbtn");
    late->transform().setParent(&object("HUD")->transform(), false);
    late->addComponent<EventTrigger>();
    frames(2);
    EXPECT_EQ(heli->upButton.get(), late);
    ASSERT_TRUE(heli->upButton1);
    EXPECT_NE(heli->upButton1.get(), late);
    EXPECT_NE(heli->upButton1->getComponent<EventTrigger>(), nullptr);
    EXPECT_EQ(heli->trigger.get(), heli->upButton1->getComponent<EventTrigger>());
}

// The order of the two components within a frame is part of the behaviour. The controller has to
// read the pad's output before the pad's own update clears it, so raising the controller's
// execution order above the pad's would silence tilt steering.
TEST_F(HeliFlight, TiltSteersBecauseThePadRunsAfterTheController) {
    ASSERT_GT(TypeRegistry::of<Aircraft_Handle>()->executionOrder(),
              TypeRegistry::of<HeliController>()->executionOrder());
    EXPECT_EQ(TypeRegistry::of<HeliController>()->executionOrder(), 0);

    load(airStart(60, 1));
    frames(2);
    ASSERT_TRUE(Aircraft_Handle::tilt);
    const float heading0 = heli->rot.y;
    input.setTilt({0.5f, -1, 0});  // rolled right past the threshold, pitch neutral
    runFor(3);
    // The pad clears its output every frame with no finger down; the tilt routines' value lands
    // after the updates, so only a reader that runs before the pad sees it.
    EXPECT_GT(heli->joyPos.x, 1.0f) << "approaching 3 / 1.9";
    EXPECT_GT(heli->rot.y, heading0 + 5);
    EXPECT_LT(heli->rot.z, -10);
}

// The closings are plain function pointers, so their lambdas cannot capture anything; the
// controller is passed in for the case that sets a field on it.
struct GateCase {
    const char* name;
    void (*close)(HeliController&);
};

class FlightGateTest : public HeliFlight, public ::testing::WithParamInterface<GateCase> {};

TEST_P(FlightGateTest, GateFreezesTheFlight) {
    const GateCase& c = GetParam();
    load(airStart(50, 0.5f));
    frames(3);
    c.close(*heli);
    // Position and speed are taken after the gate closes and before another frame runs. The exact
    // comparisons then also catch a single frame of movement or easing that slips through.
    const Vec3 p0 = position();
    const float speed0 = heli->speed;
    runFor(0.5f);
    EXPECT_EQ(position(), p0);
    EXPECT_EQ(heli->speed, speed0);
}

// Each row closes one condition and leaves the others open, so every condition must stop the
// flight by itself. The last row also requires the frame to cope with an empty level manager
// reference.
INSTANTIATE_TEST_SUITE_P(
    Closings, FlightGateTest,
    ::testing::Values(
        GateCase{"level failed", [](HeliController&) { GameManager_AP::isFailed = true; }},
        GateCase{"motion frozen", [](HeliController& h) { h.mov_status = true; }},
        GateCase{"not playing", [](HeliController&) { GameManager_AP::instance->isPlaying = false; }},
        GateCase{"fuel ended", [](HeliController&) { GameManager_AP::end_fuel_once = true; }},
        GateCase{"no level manager", [](HeliController&) { GameManager_AP::instance.reset(); }}),
    CaseName());

struct StreakCase {
    const char* name;
    float height;
    void (*set)();
    bool streaks;
};

class SpeedStreaksTest : public HeliFlight, public ::testing::WithParamInterface<StreakCase> {};

TEST_P(SpeedStreaksTest, SpeedStreaksNeedHeightSpeedAndNoPanel) {
    const StreakCase& c = GetParam();
    load(airStart(c.height));
    frame();
    c.set();
    // An air start holds speed 1 for its first second, so 0.3 s keeps every case fast, and only
    // the height or the open panel can hide the streaks.
    runFor(0.3f);
    EXPECT_EQ(shown("Aircraft/SpeedStreaks"), c.streaks);
    // The threshold is a subtraction: the default heights 10 and 15 give -5, so even the low case
    // at height 8 shows these particles while its streaks stay hidden.
    EXPECT_TRUE(shown("Aircraft/AirParticles")) << "above speed 0.3 and height 10 - 15";
}

INSTANTIATE_TEST_SUITE_P(
    States, SpeedStreaksTest,
    ::testing::Values(StreakCase{"fast and high", 50, [] {}, true}, StreakCase{"low", 8, [] {}, false},
                      StreakCase{"paused", 50, [] { GameManager_AP::isPause = true; }, false},
                      StreakCase{"alert shown", 50, [] { GameManager_AP::instance->Alert->setActive(true); },
                                 false},
                      StreakCase{"fuel offer shown", 50,
                                 [] { GameManager_AP::instance->alert_fuel->setActive(true); }, false}),
    CaseName());

TEST_F(HeliFlight, HorizonGaugeFollowsPitchAndBank) {
    load(airStart(80, 1));
    frame();
    for (int i = 0; i < 90; ++i) frameWithStick({1, 0.5f});
    // The attitude is read before the last frame on purpose. The gauge takes its pitch from the
    // rotation as it stood when the frame began, so the value after the frame would not match,
    // while the bank is compared with the new rot.z.
    const Quat attitude = aircraft->transform().localRotation();
    frameWithStick({1, 0.5f});
    const RectTransform& gauge = *object("HUD/AngleMeter")->getComponent<RectTransform>();
    EXPECT_GT(attitude.x, 0.001f) << "nose down";
    // The offset uses the x component of the quaternion and not an angle in degrees. A pure pitch
    // of 5 degrees gives sin 2.5° = 0.0436 and so about 10.9 units.
    EXPECT_NEAR(gauge.anchoredPosition.y, 250 * attitude.x, 1e-3);
    EXPECT_NEAR(wrap180(gauge.transform().localEulerAngles().z), heli->rot.z, 1e-3);
    EXPECT_LT(heli->rot.z, -1);
}

struct EnginePlaneCase {
    const char* name;
    int plane;
};

class EnginePitchTest : public HeliFlight, public ::testing::WithParamInterface<EnginePlaneCase> {};

// speedForSound is computed for both planes, but only plane one passes it on to the audio source.
// The half second lies within the first second of the air start, so the speed in the formula is
// still exactly 1.
TEST_P(EnginePitchTest, EnginePitchFollowsTheSpeedOnlyOnPlaneOne) {
    const EnginePlaneCase& k = GetParam();
    const int plane = k.plane;
    MainMenuManager_AP::plane_number = plane;
    load([=](Json& doc) {
        airStart(50)(doc);
        boardChooses(plane)(doc);
    });
    runFor(0.5f);
    // This is 0.1266 + 0.95 = 1.0766. The pitch starts at 1 and closes the gap at a rate of 1 per
    // second, so after 0.5 s it stands at 1.0766 - 0.0766 × 0.607 = 1.030.
    const float target = 1 / 7.9f + 0.95f;
    EXPECT_FLOAT_EQ(heli->speedForSound, target);
    const float pitch = aircraft->getComponent<AudioSource>()->pitch;
    if (plane == 1)
        EXPECT_NEAR(pitch, target - (target - 1) * std::exp(-0.5f), 1e-3);
    else
        EXPECT_FLOAT_EQ(pitch, 1);
}

INSTANTIATE_TEST_SUITE_P(Planes, EnginePitchTest,
                         ::testing::Values(EnginePlaneCase{"plane 0", 0}, EnginePlaneCase{"plane 1", 1}),
                         CaseName());

// The registered field names and their order are fixed here, so adding, renaming or moving a field
// of the controller needs the same change in this list. Statics are registered apart from the
// fields and are looked up by name.
TEST_F(HeliFlight, EveryFieldIsSceneSettableInDeclarationOrder) {
    const char* const names[] = {"aircraft_obj",
                                 "twinModelFor_anim",
                                 "gearAnim",
                                 "gearAnim2",
                                 "camera_Index",
                                 "mCameraObj",
                                 "missionCompleteCamera",
                                 "isPlane_Max",
                                 "isPlane_Exspeed",
                                 "transform_y_val",
                                 "gear_hide_height",
                                 "bend_yAxis",
                                 "clippingVal",
                                 "rot",
                                 "input",
                                 "speed",
                                 "Throttle",
                                 "engineAudio",
                                 "rig",
                                 "heightVal",
                                 "x1Btn",
                                 "xxBtn",
                                 "btnHold",
                                 "isBoost",
                                 "speedBoost",
                                 "displayV",
                                 "speedText",
                                 "spText",
                                 "uiNeedle",
                                 "needleRt",
                                 "brakeObj",
                                 "aH",
                                 "speedForSound",
                                 "joyPos",
                                 "countDown",
                                 "GamePlay",
                                 "Single_Joystick",
                                 "anim_on_Comp",
                                 "cam_on_Stay",
                                 "uiCamera",
                                 "landingGear",
                                 "landingGearPressed",
                                 "landingGearUnpressed",
                                 "landingGearUnpressed_txt",
                                 "isLandingGear",
                                 "gear_anim",
                                 "center_object",
                                 "player_center_object",
                                 "boundry_val",
                                 "boundry_alarming",
                                 "counter_val",
                                 "angleMeter",
                                 "angleVal",
                                 "mov_status",
                                 "anim_Gear_btn",
                                 "landing_Gear_btn_anim",
                                 "anim_Brake_btn",
                                 "brake_btn_down_check",
                                 "brake_btn_up_check",
                                 "isFly",
                                 "set_if_Fly",
                                 "plane_fly",
                                 "plane_audios",
                                 "count_down",
                                 "alert_for_route",
                                 "counter_text",
                                 "alert_for_Altitude",
                                 "alitude_limit_val",
                                 "player_numb",
                                 "Speed_particles",
                                 "particles_activation_height",
                                 "air_activation",
                                 "air_particles",
                                 "Spikes",
                                 "upButton",
                                 "upButton1",
                                 "upButton3",
                                 "upButton2",
                                 "trigger",
                                 "trigger1",
                                 "playerPosition",
                                 "rb",
                                 "isComplete",
                                 "minZRotation",
                                 "maxZRotation"};
    const TypeInfo& type = *TypeRegistry::of<HeliController>();
    // A fatal check, because the loop indexes both lists by the same counter and would run past
    // the end of the shorter one.
    ASSERT_EQ(type.fields().size(), std::size(names));
    for (std::size_t i = 0; i < std::size(names); ++i) EXPECT_EQ(type.fields()[i].name, names[i]);
    for (const char* s : {"islanded_Success", "isPlane_hitted", "isGravity", "refill", "instance"})
        EXPECT_NE(type.findStatic(s), nullptr) << s;

    // The defaults a scene gets when it leaves a field unset.
    HeliController& fresh = *GameObject::create("Fresh")->addComponent<HeliController>();
    EXPECT_EQ(fresh.isPlane_Exspeed, 5);
    EXPECT_EQ(fresh.transform_y_val, 150);
    EXPECT_EQ(fresh.gear_hide_height, 30);
    EXPECT_EQ(fresh.bend_yAxis, 10);
    EXPECT_FLOAT_EQ(fresh.speedBoost, 1.1f);
    EXPECT_FLOAT_EQ(fresh.count_down, 9);
    EXPECT_EQ(fresh.alitude_limit_val, 50);
    EXPECT_FLOAT_EQ(fresh.particles_activation_height, 10);
    EXPECT_FLOAT_EQ(fresh.air_activation, 15);
    EXPECT_FLOAT_EQ(fresh.minZRotation, -90);
    EXPECT_FLOAT_EQ(fresh.maxZRotation, 90);
    EXPECT_TRUE(fresh.isLandingGear && fresh.gear_anim && fresh.landing_Gear_btn_anim);
    EXPECT_TRUE(fresh.brake_btn_down_check && fresh.brake_btn_up_check);
}

}  // namespace
}  // namespace sky::test
