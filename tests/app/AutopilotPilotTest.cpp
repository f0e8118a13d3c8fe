#include <gtest/gtest.h>

#include "app/AppOptions.h"
#include "app/AppStart.h"
#include "app/AutopilotPilot.h"
#include "app/PilotSteering.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Slider.h"
#include "game/flight/Aircraft_Handle.h"
#include "game/flight/HeliController.h"
#include "game/mission/ButtonTrigger.h"
#include "game/mission/GameManager_AP.h"
#include "tests/app/AppTest.h"

namespace sky {
namespace {

// The autopilot fixture level (a runway start, four route items, a landing zone) with the pilot
// between the scripted device and Input, as the headless runner sets it up.
class PilotRun : public ::testing::Test {
  protected:
    static constexpr float kDt = 1.0f / 60.0f;
    // Has to differ from AutopilotPilot::kThrottleFinger, or touchOf could not tell the player's
    // finger from the pilot's.
    static constexpr int kPlayerFinger = 1;

    void SetUp() override { start("level.json"); }
    void start(const char* scene) {
        Log::setPrinting(false);
        Log::clear();
        const auto fixture = std::filesystem::path(SKYROUTE_SOURCE_DIR) / "tests/fixtures/autopilot";
        options.content = fixture;
        options.prefs = testFolder() / "prefs.json";
        options.headless = true;
        std::string error;
        ASSERT_TRUE(startApp(options, pilot.wrap(input), error)) << error;
        ASSERT_TRUE(loadFirstScene((fixture / scene).string(), error)) << error;
    }
    void TearDown() override { Runtime::startApplication(); }

    void frame() { Runtime::frame(kDt); }
    void runFor(float seconds) {
        for (int i = 0; i < int(seconds / kDt); ++i) frame();
    }
    static const Touch* touchOf(int finger) {
        for (const Touch& t : Input::touches())
            if (t.fingerId == finger) return &t;
        return nullptr;
    }
    static HeliController& aircraft() { return *HeliController::instance.get(); }
    // The aircraft's controller before its first frame, when `instance` is not set yet.
    static HeliController& unstarted() {
        return *GameObject::find("Aircraft")->getComponent<HeliController>();
    }
    // Flies until the level ends or `seconds` have passed; false at the time-out.
    bool flyToTheEnd(float seconds) {
        for (int i = 0; i < int(seconds / kDt); ++i) {
            frame();
            if (GameManager_AP::isComplete || GameManager_AP::isFailed) return true;
        }
        return false;
    }

    AppOptions options;
    ScriptedInput input;
    AutopilotPilot pilot;
};

// The pilot is never engaged here, yet it still sits between device and Input. Tilt and finger
// must arrive unchanged, and a throttle still at 0 after three seconds shows it added no input of
// its own.
TEST_F(PilotRun, HandedBackTheDeviceReadsThroughUntouched) {
    const Vec3 tilt(0.3f, -0.5f, -0.8f);
    input.setTilt(tilt);
    input.press(kPlayerFinger, {640, 360});
    runFor(3);
    EXPECT_EQ(Input::acceleration(), tilt);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::getTouch(0).fingerId, kPlayerFinger);
    EXPECT_EQ(aircraft().Throttle->value(), 0);
}

TEST_F(PilotRun, EngagedItFliesThroughTheThrottleAndTheTilt) {
    const Vec3 device(0.7f, 0.0f, -1.0f);  // a hard right tilt the pilot must override
    input.setTilt(device);
    input.press(kPlayerFinger, {640, 360});
    pilot.setEngaged(true);
    // Remembers a touch from any frame, since the throttle finger need not be down in every one.
    bool throttleTouched = false;
    for (int i = 0; i < int(10 / kDt); ++i) {
        frame();
        ASSERT_NE(touchOf(kPlayerFinger), nullptr) << "the player's own finger is kept, frame " << i;
        if (touchOf(AutopilotPilot::kThrottleFinger)) throttleTouched = true;
    }
    EXPECT_TRUE(throttleTouched);
    EXPECT_NE(Input::acceleration(), device);
    EXPECT_GT(aircraft().Throttle->value(), 0.95f);
    EXPECT_GT(aircraft().speed, 0.5f);
    // Climbing out straight towards the first route item (0, 40, 250), not turning off to the right.
    const Vec3 p = aircraft().transform().position();
    EXPECT_GT(p.y, 4);
    EXPECT_NEAR(p.x, 0, 2);
    EXPECT_TRUE(pilot.engaged());
}

TEST_F(PilotRun, ItClimbsOverSceneryInTheWay) {
    // A wall across the way to the first route item (40 high there), up to 60.
    GameObject* wall = GameObject::create("Wall");
    wall->transform().setPosition({0, 30, 180});
    // Centred at y 30 and 60 high, the box spans y 0 to 60, x -100 to 100 and z 178 to 182, so it
    // lies squarely across the straight path.
    wall->addComponent<BoxCollider>()->size = {200, 60, 4};
    pilot.setEngaged(true);
    runFor(0.5f);  // the level starts the aircraft
    ASSERT_NE(HeliController::instance.get(), nullptr);
    float highest = 0;
    // Stops at z 175, three short of the wall's near face, so the height counted was reached
    // before the wall. The limit of about 60 s ends a run that never gets there, and the failure
    // message then shows how far it came.
    for (int i = 0; i < int(60 / kDt) && aircraft().transform().position().z < 175; ++i) {
        frame();
        highest = std::max(highest, aircraft().transform().position().y);
    }
    EXPECT_GT(highest, 60) << "at z " << aircraft().transform().position().z;
}

TEST_F(PilotRun, LettingGoLiftsItsFingersAndHandsTheTiltBack) {
    const Vec3 device(0.0f, 0.0f, -1.0f);
    input.setTilt(device);
    pilot.setEngaged(true);
    // Waits up to 120 frames, two seconds, for the throttle finger, because only a finger that is
    // down can be seen lifting.
    for (int i = 0; i < 120 && !touchOf(AutopilotPilot::kThrottleFinger); ++i) frame();
    ASSERT_NE(touchOf(AutopilotPilot::kThrottleFinger), nullptr);
    pilot.setEngaged(false);
    frame();
    const Touch* lifted = touchOf(AutopilotPilot::kThrottleFinger);
    ASSERT_NE(lifted, nullptr);
    // The finger stays for one frame in phase Ended and is gone in the next, so readers of Input
    // see a release rather than a touch that vanishes. The tilt is the device's again in that same
    // first frame.
    EXPECT_EQ(lifted->phase, TouchPhase::Ended);
    EXPECT_EQ(Input::acceleration(), device);
    frame();
    EXPECT_EQ(touchOf(AutopilotPilot::kThrottleFinger), nullptr);
}

TEST_F(PilotRun, ItLetsGoWhenTheLevelEndsButNotOnFlagsLeftFromAnEarlierOne) {
    GameManager_AP::isComplete = true;  // as a level before this one left it
    pilot.setEngaged(true);
    runFor(1);
    EXPECT_TRUE(pilot.engaged());
    EXPECT_FALSE(GameManager_AP::isComplete);
    // Raised while the level is running, unlike the flag above, so it counts as this level's end
    // and one frame is enough for the pilot to let go.
    GameManager_AP::isFailed = true;
    frame();
    EXPECT_FALSE(pilot.engaged());
}

// Feeds tiltFor's readings in as the device's own, with the pilot not engaged, to check their
// direction alone. Turn and pitch are signs: the case {1, -1} must move the pad to positive x and
// negative y.
TEST_F(PilotRun, ItsTiltReadingsSteerThePadThatWay) {
    struct Case {
        int turn, pitch;
    };
    const Case cases[] = {{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, -1}, {-1, 1}};
    const auto sign = [](float v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); };
    runFor(0.5f);
    ASSERT_TRUE(Aircraft_Handle::tilt);
    for (const Case& c : cases) {
        // Centred in between, as the pilot gives a reversal: the pad lets go only of a centred axis.
        input.setTilt(tiltFor(0, 0));
        runFor(0.2f);
        input.setTilt(tiltFor(c.turn, c.pitch));
        runFor(0.2f);
        // Keeps the last non-zero sign of each axis over 30 frames, so a momentary zero does not
        // hide a deflection. An axis expected to be 0 must therefore stay at exactly 0 in all 30.
        int turn = 0, pitch = 0;
        for (int i = 0; i < 30; ++i) {
            frame();
            if (Aircraft_Handle::position.x != 0) turn = sign(Aircraft_Handle::position.x);
            if (Aircraft_Handle::position.y != 0) pitch = sign(Aircraft_Handle::position.y);
        }
        EXPECT_EQ(turn, c.turn) << c.turn << "," << c.pitch;
        EXPECT_EQ(pitch, c.pitch) << c.turn << "," << c.pitch;
    }
}

TEST_F(PilotRun, ItWaitsOutTheLongEmergencyLandingOpening) {
    // A classic level (its entry fee paid from the first-run balance) runs the opening sequence.
    GameManager_AP& level = *GameObject::find("Level")->getComponent<GameManager_AP>();
    level.isEmergencylanding = true;
    level.current_Level = 2;
    pilot.setEngaged(true);
    // The controls show 15.5 s in; until then no finger on the throttle and the aircraft stays put.
    for (int i = 0; i < int(15 / kDt); ++i) {
        frame();
        ASSERT_EQ(touchOf(AutopilotPilot::kThrottleFinger), nullptr) << "frame " << i;
    }
    EXPECT_EQ(aircraft().Throttle->value(), 0);
    EXPECT_EQ(aircraft().transform().position(), Vec3(0, 2, 0));
    ASSERT_TRUE(flyToTheEnd(300));
    EXPECT_TRUE(GameManager_AP::isComplete);
}

TEST_F(PilotRun, ItFliesOnThroughTheSeagullJoltAndSlowMotion) {
    pilot.setEngaged(true);
    for (int i = 0; i < int(120 / kDt) && GameManager_AP::sprite_obj_count == 0; ++i) frame();
    ASSERT_EQ(GameManager_AP::sprite_obj_count, 1);
    // The strike as a scripted event stages it: slowed down, jolted, back to speed later; then the
    // slow motion of a rescue drop, which stays.
    Time::setTimeScale(0.5f);
    HeliController::isPlane_hitted = true;
    runFor(3);
    Time::setTimeScale(1);
    runFor(5);
    Time::setTimeScale(0.6f);
    ASSERT_TRUE(flyToTheEnd(400));
    EXPECT_TRUE(GameManager_AP::isComplete);
    EXPECT_EQ(GameManager_AP::sprite_obj_count, 4);
}

struct FlightCase {
    const char* what;
    bool fast;      // `isPlane_Max`: five times the distance at the same speed and turn rate
    bool airStart;  // `isFly`: already flying at 40, gear up
};

class PilotFlight : public PilotRun, public ::testing::WithParamInterface<FlightCase> {};

TEST_P(PilotFlight, EveryKindOfAircraftFliesTheLevelToTheEnd) {
    const FlightCase& c = GetParam();
    HeliController& heli = unstarted();
    heli.isPlane_Max = c.fast;
    if (c.fast) heli.isPlane_Exspeed = 5;
    if (c.airStart) {
        heli.isFly = true;
        heli.transform().setPosition({0, 40, 0});
    }
    pilot.setEngaged(true);
    float lowestBeforeFirstItem = 1000;
    for (int i = 0; i < int(300 / kDt) && !GameManager_AP::isComplete && !GameManager_AP::isFailed; ++i) {
        frame();
        if (GameManager_AP::sprite_obj_count == 0 && HeliController::instance)
            lowestBeforeFirstItem = std::min(lowestBeforeFirstItem, aircraft().transform().position().y);
    }
    EXPECT_TRUE(GameManager_AP::isComplete) << c.what;
    EXPECT_FALSE(GameManager_AP::isFailed) << c.what;
    EXPECT_EQ(GameManager_AP::sprite_obj_count, 4) << c.what;
    if (c.airStart) {
        EXPECT_GT(lowestBeforeFirstItem, 20) << c.what << ": no take-off roll from an air start";
    }
}

INSTANTIATE_TEST_SUITE_P(Aircraft, PilotFlight,
                         ::testing::Values(FlightCase{"slow, runway start", false, false},
                                           FlightCase{"fast, runway start", true, false},
                                           FlightCase{"slow, air start", false, true},
                                           FlightCase{"fast, air start", true, true}));

TEST_F(PilotRun, AFastAircraftComesRoundToARingTooCloseToTurnFor) {
    // The first ring just off to the right of the runway's end: far inside a fast aircraft's turn.
    HeliController& heli = unstarted();
    heli.isPlane_Max = true;
    heli.isPlane_Exspeed = 5;
    GameObject::find("Route/Item0")->transform().setPosition({50, 25, 60});
    pilot.setEngaged(true);
    for (int i = 0; i < int(120 / kDt) && GameManager_AP::sprite_obj_count == 0 && !GameManager_AP::isFailed;
         ++i)
        frame();
    EXPECT_EQ(GameManager_AP::sprite_obj_count, 1);
    EXPECT_FALSE(GameManager_AP::isFailed);
}

// The fixture level with a rescue target beside the leg from the second to the third ring: its
// opening holds the game at 0.01 with an objective panel and its OK button, its action button shows
// inside the target volume. A lesson button tagged "Prompt" hides itself and shows "LessonDone".
class RescueRun : public PilotRun {
  protected:
    void SetUp() override { start("rescue.json"); }
};

TEST_F(RescueRun, ItAnswersTheOpeningFliesIntoTheTargetDropsAndLands) {
    pilot.setEngaged(true);
    const ButtonTrigger* rescue = GameObject::find("FireZone")->getComponent<ButtonTrigger>();
    GameObject* objective = rescue->ObjectivePannal.get();
    const GameObject* fire = rescue->Fire.get();
    ASSERT_TRUE(objective && fire);
    // The opening: the objective shows at 4 s and its OK would come by itself 6 s of real time later.
    int framesSlowed = 0;
    for (int i = 0; i < int(12 / kDt) && framesSlowed == 0; ++i) {
        frame();
        while (Time::timeScale() < 0.5f && framesSlowed < 600) {
            frame();
            ++framesSlowed;
        }
    }
    EXPECT_GT(framesSlowed, 0) << "the objective was shown";
    EXPECT_LT(framesSlowed, 10) << "the pilot taps OK";
    EXPECT_FALSE(objective->activeSelf());

    ASSERT_TRUE(flyToTheEnd(300));
    EXPECT_TRUE(GameManager_AP::isComplete);
    EXPECT_EQ(GameManager_AP::sprite_obj_count, 4);
    EXPECT_FALSE(fire->activeSelf()) << "the water put the fire out";
}

TEST_F(RescueRun, ItTapsAButtonTaggedPromptEachTimeItShows) {
    GameObject* lesson = nullptr;
    GameObject* done = nullptr;
    for (const auto& object : Runtime::objects()) {
        if (object->name() == "Lesson") lesson = object.get();
        if (object->name() == "LessonDone") done = object.get();
    }
    ASSERT_TRUE(lesson && done);
    pilot.setEngaged(true);
    runFor(1);
    for (int showing = 0; showing < 2; ++showing) {
        done->setActive(false);
        lesson->setActive(true);
        runFor(0.2f);
        EXPECT_FALSE(lesson->activeSelf()) << "showing " << showing;
        EXPECT_TRUE(done->activeSelf()) << "showing " << showing;
    }
    // Handed back, the pilot taps nothing.
    pilot.setEngaged(false);
    lesson->setActive(true);
    runFor(0.5f);
    EXPECT_TRUE(lesson->activeSelf());
}

}  // namespace
}  // namespace sky
