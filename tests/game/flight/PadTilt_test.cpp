// Tilt steering of the control pad: thresholds, the routines it starts and stops, the frame order that
// lets the aircraft see the tilt value, and the steering-mode switch with the direction buttons.
#include "tests/game/flight/PadTestSupport.h"

namespace sky::padtest {
namespace {

/// Reads the steering vector after the pad has run (a reader in the wrong place).
class LateSteeringProbe : public SteeringProbe {};

class PadTilt : public FlightSceneTest {
  protected:
    void SetUp() override {
        FlightSceneTest::SetUp();
        TypeRegistry::add<LateSteeringProbe>("PadTestLateSteeringProbe",
                                             Aircraft_Handle::kExecutionOrder + 100);
    }

    Aircraft_Handle& pad() { return component<Aircraft_Handle>("Single Joystick"); }
};

struct TiltCase {
    const char* name;
    Vec3 acceleration;
    Vec2 steering;
};

// Upright in landscape the device reads about (0, -1, 0).
const TiltCase kTiltCases[] = {
    {"upright_steers_nothing", {0, -1, 0}, {0, 0}},
    {"rolled_right", {0.25f, -1, 0}, {3, 0}},
    {"rolled_left", {-0.25f, -1, 0}, {-3, 0}},
    {"roll_below_threshold", {0.15f, -1, 0}, {0, 0}},
    {"roll_at_threshold_is_not_beyond", {0.2f, -1, 0}, {0, 0}},
    {"roll_just_under_minus_threshold", {-0.21f, -1, 0}, {-3, 0}},
    {"screen_tipped_back_raises_nose", {0, -0.95f, 0.3f}, {0, -2}},
    {"screen_tipped_forward_lowers_nose", {0, -0.85f, -0.5f}, {0, 2}},
    {"lying_level_lowers_nose", {0, 0, -1}, {0, 2}},
    {"near_upright_facing_away_is_neutral", {0, -0.95f, -0.3f}, {0, 0}},
    {"past_upright_facing_up_is_neutral", {0, -0.99f, 0.1f}, {0, 0}},
    {"rolled_and_tipped_back", {0.5f, -0.9f, 0.4f}, {3, -2}},
};

class PadTiltThresholds : public PadTilt, public ::testing::WithParamInterface<TiltCase> {};

TEST_P(PadTiltThresholds, ReaderSeesTheSmallStepValueOnEveryFrameOnceUnderWay) {
    const TiltCase& c = GetParam();
    ASSERT_TRUE(load("pad_level.json"));
    SteeringProbe& probe = addProbe();
    input.setTilt(c.acceleration);
    frames(60);
    ASSERT_TRUE(Aircraft_Handle::tilt);
    // After the first tenth of a second a routine lands on every frame.
    for (std::size_t i = 20; i < probe.seen.size(); ++i) {
        EXPECT_EQ(probe.seen[i].x, c.steering.x) << "frame " << i + 1;
        EXPECT_EQ(probe.seen[i].y, c.steering.y) << "frame " << i + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(Readings, PadTiltThresholds, ::testing::ValuesIn(kTiltCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PadTilt, TheValueReachesReadersThatRunBeforeThePadOnly) {
    ASSERT_TRUE(load("pad_level.json"));
    SteeringProbe& early = addProbe();
    auto& late = *GameObject::create("Late probe")->addComponent<LateSteeringProbe>();
    const Yoke& yoke = component<Yoke>("Cockpit/Yoke");
    input.setTilt({0.25f, -1, 0});
    frames(180);

    EXPECT_EQ(early.framesSeeing(3, 0), 180 - 7);
    // With no finger down the pad clears the vector; only the routines write it again.
    EXPECT_EQ(late.framesSeeing(0, 0), 180);
    // The cockpit yoke follows the tilt: 3 to the right rolls it towards -90 degrees.
    EXPECT_LT(yoke.roll, -80);
}

TEST_F(PadTilt, LevellingTheDeviceStopsTheRollRoutines) {
    ASSERT_TRUE(load("pad_level.json"));
    SteeringProbe& probe = addProbe();
    Aircraft_Handle& p = pad();
    input.setTilt({0.25f, -1, 0});
    frames(30);
    ASSERT_GT(Scheduler::runningRoutines(p, "RightChaloo"), 0u);

    input.setTilt({0.15f, -1, 0});
    frames(1);
    EXPECT_EQ(Scheduler::runningRoutines(p, "RightChaloo"), 0u);
    const std::size_t levelled = probe.seen.size();
    frames(30);
    for (std::size_t i = levelled; i < probe.seen.size(); ++i) EXPECT_EQ(probe.seen[i], Vec2(0, 0)) << i;
}

TEST_F(PadTilt, HoldingTheTiltForAMinuteKeepsTheRoutinesBounded) {
    ASSERT_TRUE(load("pad_level.json"));
    SteeringProbe& probe = addProbe();
    input.setTilt({-0.6f, -0.85f, -0.5f});
    frames(3600);

    EXPECT_LE(Scheduler::runningRoutines(pad(), "leftChaloo"), Aircraft_Handle::kMaxRoutinesPerName);
    EXPECT_LE(Scheduler::runningRoutines(pad(), "odownchalo"), Aircraft_Handle::kMaxRoutinesPerName);
    for (std::size_t i = probe.seen.size() - 600; i < probe.seen.size(); ++i)
        ASSERT_EQ(probe.seen[i], Vec2(-3, 2)) << "frame " << i + 1;
}

TEST_F(PadTilt, ALevelStartsInTiltSteeringAndTheModeButtonTogglesTheButtons) {
    ASSERT_TRUE(load("pad_level.json"));
    input.setTilt({0, -1, 0});
    EXPECT_FALSE(Aircraft_Handle::tilt);
    frames(1);

    const char* buttons[] = {"HUD/Leftbtn", "HUD/Right", "HUD/downbtn"};
    EXPECT_TRUE(Aircraft_Handle::tilt);
    for (const char* b : buttons) EXPECT_FALSE(object(b).activeSelf()) << b;
    // The up button belongs to the aircraft controller.
    EXPECT_TRUE(object("HUD/Upbtn").activeSelf());

    pad().ChnageMode();
    EXPECT_FALSE(Aircraft_Handle::tilt);
    for (const char* b : buttons) EXPECT_TRUE(object(b).activeSelf()) << b;

    pad().ChnageMode();
    EXPECT_TRUE(Aircraft_Handle::tilt);
    for (const char* b : buttons) EXPECT_FALSE(object(b).activeSelf()) << b;
    frames(5);
    EXPECT_TRUE(Aircraft_Handle::tilt);
}

TEST_F(PadTilt, TiltIsIgnoredWhileTheButtonsAreOnAndItsRoutinesDoNotLinger) {
    ASSERT_TRUE(load("pad_level.json"));
    SteeringProbe& probe = addProbe();
    input.setTilt({0.25f, 0, -1});  // rolled right and lying flat: both axes steer
    frames(60);
    ASSERT_EQ(probe.seen.back(), Vec2(3, 2));

    pad().callMethod("ChnageMode");
    frames(1);
    const std::size_t switched = probe.seen.size();
    frames(60);
    for (std::size_t i = switched; i < probe.seen.size(); ++i) EXPECT_EQ(probe.seen[i], Vec2(0, 0)) << i;
    EXPECT_FALSE(pad().isRoutineRunning("RightChaloo"));
    EXPECT_FALSE(pad().isRoutineRunning("odownchalo"));
}

TEST_F(PadTilt, AMissingButtonKeepsTheSearchGoingAndFoundOnesAreKept) {
    ASSERT_TRUE(load("pad_missing_down.json"));
    input.setTilt({0.25f, -1, 0});
    frames(5);
    EXPECT_FALSE(Aircraft_Handle::tilt);
    EXPECT_FALSE(pad().once);
    EXPECT_FALSE(object("HUD/Leftbtn").activeSelf());
    EXPECT_FALSE(object("HUD/Right").activeSelf());
    EXPECT_FALSE(pad().isRoutineRunning("RightChaloo"));

    GameObject* late = GameObject::create("downbtn");
    late->transform().setParent(&object("HUD").transform());
    frames(1);
    EXPECT_TRUE(Aircraft_Handle::tilt);
    EXPECT_TRUE(pad().once);
    EXPECT_FALSE(late->activeSelf());

    // Leftbtn was hidden frames before the search ended; the mode button still brings it back.
    pad().ChnageMode();
    EXPECT_TRUE(object("HUD/Leftbtn").activeSelf());
    EXPECT_TRUE(object("HUD/Right").activeSelf());
    EXPECT_TRUE(late->activeSelf());
}

// A rig's pad takes its own HUD's buttons, wherever else in the scene the same names turn up first.
class PadInRig : public PadTilt {
  protected:
    Aircraft_Handle& pad() { return component<Aircraft_Handle>("Rig/HUD/Single Joystick"); }
    const char* outsiders[5] = {"LandingZone/Right", "LandingZone/Leftbtn", "downbtn", "Rig/Level/Right",
                                "Rig/Level/downbtn"};
};

TEST_F(PadInRig, SameNamedObjectsElsewhereAreLeftAlone) {
    ASSERT_TRUE(load("pad_in_rig.json"));
    input.setTilt({0, -1, 0});
    frames(1);

    EXPECT_TRUE(Aircraft_Handle::tilt);
    EXPECT_EQ(pad().left.get(), &object("Rig/HUD/Leftbtn"));
    EXPECT_EQ(pad().Right.get(), &object("Rig/HUD/Right"));
    EXPECT_EQ(pad().down.get(), &object("Rig/HUD/downbtn"));
    for (const char* b : {"Rig/HUD/Leftbtn", "Rig/HUD/Right", "Rig/HUD/downbtn"})
        EXPECT_FALSE(object(b).activeSelf()) << b;
    for (const char* o : outsiders) EXPECT_TRUE(object(o).activeSelf()) << o;

    pad().ChnageMode();
    for (const char* o : outsiders) EXPECT_TRUE(object(o).activeSelf()) << o;
}

TEST_F(PadInRig, ARigWithoutTheButtonDoesNotBorrowOneFromElsewhere) {
    ASSERT_TRUE(load("pad_in_rig.json"));
    object("Rig/HUD/downbtn").setActive(false);
    object("Rig/Level/downbtn").setActive(false);
    input.setTilt({0, -1, 0});
    frames(5);

    EXPECT_FALSE(Aircraft_Handle::tilt);
    EXPECT_FALSE(pad().once);
    EXPECT_EQ(pad().down.get(), nullptr);
    for (const char* o : {"LandingZone/Right", "LandingZone/Leftbtn", "downbtn", "Rig/Level/Right"})
        EXPECT_TRUE(object(o).activeSelf()) << o;
}

}  // namespace
}  // namespace sky::padtest
