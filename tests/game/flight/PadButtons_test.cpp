// The on-screen direction buttons, pressed and released through touch input and the UI event system:
// each press starts its large-step routine, each release stops it.
#include "tests/game/flight/PadTestSupport.h"

namespace sky::padtest {
namespace {

struct ButtonCase {
    const char* name;
    const char* button;
    const char* routine;
    Vec2 steering;
};

const ButtonCase kButtons[] = {
    {"left", "HUD/Leftbtn", "leftChalo", {-30, 0}},
    {"right", "HUD/Right", "RightChalo", {30, 0}},
    {"up", "HUD/Upbtn", "UpChalo", {0, -8}},
    {"down", "HUD/downbtn", "downchalo", {0, 8}},
};

class PadButtons : public FlightSceneTest, public ::testing::WithParamInterface<ButtonCase> {
  protected:
    Aircraft_Handle& pad() { return component<Aircraft_Handle>("Single Joystick"); }

    /// The level as the player finds it, switched to the on-screen buttons.
    void buttonsOn(bool touchPad) {
        ASSERT_TRUE(load("pad_level.json"));
        pad().touchPad = touchPad;
        input.setTilt({0, -1, 0});
        frames(1);
        pad().ChnageMode();
        ASSERT_FALSE(Aircraft_Handle::tilt);
    }
};

TEST_P(PadButtons, HoldingForAThirdOfASecondSetsTheValueThreeTimes) {
    const ButtonCase& c = GetParam();
    buttonsOn(false);
    SteeringProbe& probe = addProbe();

    input.press(0, centre(c.button));
    frames(21);  // 0.35 s held
    EXPECT_TRUE(pad().isRoutineRunning(c.routine));
    // The thumb-stick output replaces the value on the pad's next update, so a reader sees each set once.
    EXPECT_EQ(probe.framesSeeing(c.steering.x, c.steering.y), 3);

    input.release(0);
    frames(1);
    EXPECT_FALSE(pad().isRoutineRunning(c.routine));
    frames(30);
    EXPECT_EQ(probe.framesSeeing(c.steering.x, c.steering.y), 3);
}

TEST_P(PadButtons, InTouchPadModeTheValueStaysUntilEveryFingerLifts) {
    const ButtonCase& c = GetParam();
    buttonsOn(true);
    SteeringProbe& probe = addProbe();
    const Vec2 restingThumb(640, 600);  // on no widget and outside the pad's zone

    input.press(1, restingThumb);
    input.press(0, centre(c.button));
    frames(8);
    EXPECT_EQ(Aircraft_Handle::position, c.steering);

    input.release(0);
    frames(1);
    EXPECT_FALSE(pad().isRoutineRunning(c.routine));
    frames(20);
    // Stopping does not write the vector; with a finger still down nothing clears it.
    EXPECT_EQ(probe.seen.back(), c.steering);

    input.release(1);
    frames(2);
    EXPECT_EQ(Aircraft_Handle::position, Vec2(0, 0));
}

INSTANTIATE_TEST_SUITE_P(Directions, PadButtons, ::testing::ValuesIn(kButtons),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PadButtons, HidingTheButtonsDropsAHeldButtonsRoutine) {
    buttonsOn(false);
    input.press(0, centre("HUD/Leftbtn"));
    frames(3);
    ASSERT_TRUE(pad().isRoutineRunning("leftChalo"));

    // The mode button hides Leftbtn under the finger; its release can no longer reach the pad.
    pad().ChnageMode();
    input.release(0);
    frames(2);
    EXPECT_FALSE(pad().isRoutineRunning("leftChalo"));
}

}  // namespace
}  // namespace sky::padtest
