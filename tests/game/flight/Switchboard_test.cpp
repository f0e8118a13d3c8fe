// The level switchboard: the chosen aircraft, the level timer with its label and its failure, the hold
// button through touch input, and the gear and camera messages to the active aircraft.
#include "game/menus/MainMenuManager_AP.h"
#include "game/mission/GameManager_AP.h"
#include "tests/game/flight/PadTestSupport.h"

namespace sky::padtest {
namespace {

/// Counts the messages an aircraft (or one of its parts) receives.
class MessageProbe : public Behaviour {
  public:
    int gear = 0;
    int camera = 0;
    void landingDownGear() { ++gear; }
    void switchCamera() { ++camera; }
};

class Switchboard : public FlightSceneTest {
  protected:
    // The probe type and its method names are registered before a test loads a fixture, because
    // the tests look the probes up on the loaded aircraft without adding them.
    void SetUp() override {
        FlightSceneTest::SetUp();
        TypeRegistry::add<MessageProbe>("SwitchboardTestMessageProbe")
            .method("landingDownGear", &MessageProbe::landingDownGear)
            .method("switchCamera", &MessageProbe::switchCamera);
    }

    // Looked up again on each call, so it stays right after a test loads a second scene; a missing
    // object throws.
    plane_activator& board() { return component<plane_activator>("Switchboard"); }
    std::string label() { return component<Text>("HUD/Score").text; }
    static std::string aircraft(int n) { return "Aircraft/Plane" + std::to_string(n); }
};

class SwitchboardChoice : public Switchboard, public ::testing::WithParamInterface<int> {};

TEST_P(SwitchboardChoice, ShowsExactlyTheChosenAircraftWhateverTheSceneOrder) {
    const int chosen = GetParam();
    // The number has to be set before the load: the checks below run with no frame in between, so
    // the choice is already made when loading returns.
    MainMenuManager_AP::plane_number = chosen;
    ASSERT_TRUE(load("switch_timed.json"));

    for (int n = 0; n < 6; ++n) EXPECT_EQ(object(aircraft(n)).activeSelf(), n == chosen) << "aircraft " << n;
    EXPECT_TRUE(object("conves").activeSelf());
    EXPECT_TRUE(object("Environment").activeSelf());
    EXPECT_TRUE(object("Environment2").activeSelf());
    EXPECT_TRUE(object("HUD/Score").activeSelf());
    EXPECT_EQ(board().score_Index, chosen);
    EXPECT_EQ(plane_activator::instance.get(), &board());

    // One message goes out by a direct call and the other by method name. Each must reach the
    // chosen aircraft and its Gear child exactly once, and the hidden aircraft not at all.
    board().landing_DownGear();
    board().callMethod("switch_camera");
    for (int n = 0; n < 6; ++n) {
        const int expected = n == chosen ? 1 : 0;
        for (const std::string& part : {aircraft(n), aircraft(n) + "/Gear"}) {
            EXPECT_EQ(component<MessageProbe>(part).gear, expected) << part;
            EXPECT_EQ(component<MessageProbe>(part).camera, expected) << part;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(PlaneNumbers, SwitchboardChoice, ::testing::Range(0, 6));

TEST_F(Switchboard, APlaneNumberOutsideTheListShowsNoAircraftAndMessagesNone) {
    // The list holds indices 0 to 5, so these are the values just past either end.
    for (int chosen : {6, -1}) {
        Runtime::startApplication();
        MainMenuManager_AP::plane_number = chosen;
        ASSERT_TRUE(load("switch_timed.json"));
        for (int n = 0; n < 6; ++n) EXPECT_FALSE(object(aircraft(n)).activeSelf()) << chosen << ": " << n;
        EXPECT_FALSE(object("conves").activeSelf()) << chosen;
        board().landing_DownGear();
        board().switch_camera();
        for (int n = 0; n < 6; ++n) EXPECT_EQ(component<MessageProbe>(aircraft(n)).gear, 0) << chosen;
    }
}

TEST_F(Switchboard, ATimedLevelCountsDownAndFailsOnTheFrameAfterTheTimeRunsOut) {
    ASSERT_TRUE(load("switch_timed.json"));
    EXPECT_EQ(label(), "Time Left : ");
    EXPECT_EQ(component<Text>("HUD/Score").fontSize, 30);

    // One frame leaves 60 - 1/60 = 59.98 s, which rounds to 60; after 61 frames 58.98 s is left,
    // which rounds to 59.
    frames(1);
    EXPECT_EQ(label(), "Time : 60 Sec");
    frames(60);
    EXPECT_EQ(label(), "Time : 59 Sec");

    int frame = 61;
    int framesShowingZero = 0;
    // Ends on the first frame that takes the time below zero, near 60 s x 60 = 3600 frames; the
    // cap of 4000 stops a timer that never runs down.
    while (board().missionTime >= 0 && frame < 4000) {
        frames(1);
        ++frame;
        // Zero shows from about 0.5 s left, which is 30 frames, or 31 depending on how the float
        // sums fall around the half and around zero.
        framesShowingZero += label() == "Time : 0 Sec";
        // Also catches a "-0" on the last frame, when the time is already slightly negative.
        ASSERT_EQ(label().find('-'), std::string::npos) << label();
    }
    EXPECT_NEAR(frame, 3600, 1);
    EXPECT_TRUE(framesShowingZero == 30 || framesShowingZero == 31) << framesShowingZero;
    EXPECT_FALSE(GameManager_AP::isFailed);
    EXPECT_FALSE(plane_activator::is_missionTimeOver);
    EXPECT_FALSE(object("HUD/TimeOver").activeSelf());

    // The frame that crossed zero set no flag; the next one finds the time below zero and declares
    // the failure.
    frames(1);
    EXPECT_TRUE(GameManager_AP::isFailed);
    EXPECT_TRUE(plane_activator::is_missionTimeOver);
    EXPECT_TRUE(object("HUD/TimeOver").activeSelf());

    // Compared exactly, since a failed level must not take even one more step off the clock.
    const float left = board().missionTime;
    frames(30);
    EXPECT_EQ(board().missionTime, left);
    EXPECT_EQ(label(), "Time : 0 Sec");
}

struct RoundingCase {
    float remaining;
    const char* shown;
};

class SwitchboardRounding : public Switchboard, public ::testing::WithParamInterface<RoundingCase> {};

TEST_P(SwitchboardRounding, TheLabelRoundsHalvesToTheEvenNeighbour) {
    ASSERT_TRUE(load("switch_timed.json"));
    const float dt = 0.25f;
    // The frame takes dt off before it writes the label, so dt is added first. A quarter second is
    // exact in binary, so 2.5 + 0.25 - 0.25 lands on the half itself.
    board().missionTime = GetParam().remaining + dt;
    frames(1, dt);
    EXPECT_EQ(label(), GetParam().shown) << GetParam().remaining;
}

INSTANTIATE_TEST_SUITE_P(
    Remaining, SwitchboardRounding,
    ::testing::Values(RoundingCase{2.5f, "Time : 2 Sec"}, RoundingCase{3.5f, "Time : 4 Sec"},
                      RoundingCase{0.5f, "Time : 0 Sec"}, RoundingCase{1.5f, "Time : 2 Sec"},
                      RoundingCase{42.3f, "Time : 42 Sec"}, RoundingCase{2.75f, "Time : 3 Sec"},
                      RoundingCase{0.25f, "Time : 0 Sec"}, RoundingCase{59.5f, "Time : 60 Sec"}));

TEST_F(Switchboard, RunningOutOfTimeDoesNothingOnceTheLevelIsSettled) {
    struct Settled {
        const char* name;
        bool* flag;
    };
    for (Settled s :
         {Settled{"complete", &GameManager_AP::isComplete}, Settled{"failed", &GameManager_AP::isFailed},
          Settled{"paused", &GameManager_AP::isPause}}) {
        // The previous case ends with the level failed and the time over, so each one needs a new
        // run and scene.
        Runtime::startApplication();
        ASSERT_TRUE(load("switch_timed.json"));
        *s.flag = true;
        // Already below zero, so the settled flag alone holds the failure back.
        board().missionTime = -0.1f;
        frames(3);
        EXPECT_FALSE(plane_activator::is_missionTimeOver) << s.name;
        EXPECT_FALSE(object("HUD/TimeOver").activeSelf()) << s.name;
        // True only in the case that set this flag itself; in the others it would mean the timer
        // had failed the level.
        EXPECT_EQ(GameManager_AP::isFailed, s.flag == &GameManager_AP::isFailed) << s.name;

        *s.flag = false;
        // Clearing the flag lets the failure through on the next frame: it was held back, not
        // dropped.
        frames(1);
        EXPECT_TRUE(plane_activator::is_missionTimeOver) << s.name;
        EXPECT_TRUE(GameManager_AP::isFailed) << s.name;
    }
}

TEST_F(Switchboard, TheTimerHoldsWhileFuelIsOutAndWhilePaused) {
    ASSERT_TRUE(load("switch_timed.json"));
    GameManager_AP::end_fuel_once = true;
    frames(120);
    EXPECT_EQ(board().missionTime, 60);
    // Still the text from the start, so a held timer does not write its label either.
    EXPECT_EQ(label(), "Time Left : ");

    GameManager_AP::end_fuel_once = false;
    frames(60);
    EXPECT_NEAR(board().missionTime, 59, 1e-3);

    Time::setTimeScale(0);
    frames(120);
    EXPECT_NEAR(board().missionTime, 59, 1e-3);
    Time::setTimeScale(1);
}

TEST_F(Switchboard, AnUntimedLevelHidesTheLabelAndNeverFailsByTime) {
    ASSERT_TRUE(load("switch_untimed.json"));
    EXPECT_FALSE(object("HUD/Score").activeSelf());
    // Seventy seconds, longer than the 60 on the clock, so a running timer would have expired.
    frames(70 * 60);
    EXPECT_FALSE(GameManager_AP::isFailed);
    EXPECT_FALSE(plane_activator::is_missionTimeOver);
    EXPECT_EQ(board().missionTime, 60);
}

TEST_F(Switchboard, TheHoldButtonFollowsTheFinger) {
    ASSERT_TRUE(load("switch_timed.json"));
    frames(1);
    ASSERT_FALSE(plane_activator::instance->buttonHold);

    input.press(0, centre("HUD/HoldBtn"));
    frames(1);
    EXPECT_TRUE(plane_activator::instance->buttonHold);
    input.move(0, centre("HUD/HoldBtn") + Vec2(10, 0));
    frames(30);
    EXPECT_TRUE(plane_activator::instance->buttonHold);

    input.release(0);
    frames(1);
    EXPECT_FALSE(plane_activator::instance->buttonHold);
}

TEST_F(Switchboard, ASceneWithPiecesMissingStillRunsItsTimer) {
    MainMenuManager_AP::plane_number = 1;  // listed as absent
    ASSERT_TRUE(load("switch_sparse.json"));
    EXPECT_FALSE(object(aircraft(0)).activeSelf());
    EXPECT_FALSE(object(aircraft(2)).activeSelf());
    EXPECT_TRUE(Log::containsError("Score"));
    board().landing_DownGear();

    // Three or four frames use up 0.05 s and one more declares the failure, so five are enough.
    board().missionTime = 0.05f;
    frames(5);
    EXPECT_TRUE(GameManager_AP::isFailed);
    EXPECT_TRUE(plane_activator::is_missionTimeOver);
}

}  // namespace
}  // namespace sky::padtest
