// Dead zone, normalisation and rounding of the steering vector, applied by the pad on every frame to
// whatever the vector holds, and the settings that would divide by zero.
#include <cmath>

#include "tests/game/flight/PadTestSupport.h"

namespace sky::padtest {
namespace {

// Checks how the pad reshapes the static vector Aircraft_Handle::position on every frame, and that
// settings which would divide by zero give zero output and one error line. padWith loads a
// touch-pad level, applies a Shaping and runs a frame; the test then writes the vector, runs
// frames and reads it back. As the pad works on its own previous output, results depend on how
// many frames have run. The last two tests use a thumb-stick level instead and do not call
// padWith.
struct Shaping {
    bool normalize = false;
    bool roundHorizontal = false;
    bool roundVertical = false;
    Vec2 deadZone{0, 0};
    float roundThreshold = 0.5f;
};

class PadShapingTest : public FlightSceneTest {
  protected:
    // Null until padWith has run; the thumb-stick tests fetch the component themselves.
    Aircraft_Handle* pad = nullptr;

    /// A touch-pad level with a finger resting outside the zone, so nothing else writes the vector.
    void padWith(const Shaping& s) {
        ASSERT_TRUE(load("pad_touch_zone.json"));
        pad = &component<Aircraft_Handle>("Single Joystick");
        pad->normalize = s.normalize;
        pad->roundHorizontal = s.roundHorizontal;
        pad->roundVertical = s.roundVertical;
        pad->deadZone = s.deadZone;
        pad->roundThreshold = s.roundThreshold;
        // A touch pad clears the vector once no finger is down, so this press must stay held for
        // the values a test writes to survive.
        input.press(0, {600, 400});
        frames(1);
    }

    // Counts only error lines containing the given part. Comparing it with Log::errorCount() shows
    // that no other error was logged.
    static int errorLinesWith(const char* part) {
        int n = 0;
        for (const LogLine& line : Log::lines())
            n += line.channel == LogChannel::Error && line.text.find(part) != std::string::npos;
        return n;
    }
};

struct ShapingCase {
    const char* name;
    Shaping shaping;
    Vec2 input;
    Vec2 afterOneFrame;
    // The second frame shapes the first frame's result, not the original input.
    Vec2 afterTwoFrames;
};

Shaping normalized(Vec2 deadZone = {0, 0}, bool roundX = false, bool roundY = false, float threshold = 0.5f) {
    return {true, roundX, roundY, deadZone, threshold};
}

// With normalize on, an axis outside its dead zone d becomes (v ∓ d) / (1 − d), the sign following
// v. For d = 0.2, 0.6 gives 0.4 / 0.8 = 0.5 and then 0.3 / 0.8 = 0.375, while 2 gives 2.25 and
// then 2.5625: only ±1 stays put. Rounding comes after this and needs more than the threshold, so
// 0.625 with d = 0.25 lands on exactly 0.5 and becomes 0. Without normalize the rounding flags
// have no effect.
const ShapingCase kShapingCases[] = {
    {"button_value_rounds_to_one", normalized({0, 0}, true), {30, 0}, {1, 0}, {1, 0}},
    {"negative_button_value_rounds_to_minus_one", normalized({0, 0}, true), {-30, 0}, {-1, 0}, {-1, 0}},
    {"tilt_value_rounds_to_one", normalized({0, 0}, true), {3, 0}, {1, 0}, {1, 0}},
    {"below_threshold_rounds_to_zero", normalized({0, 0}, true), {0.4f, 0}, {0, 0}, {0, 0}},
    {"at_threshold_rounds_to_zero", normalized({0.25f, 0}, true), {0.625f, 0}, {0, 0}, {0, 0}},
    {"higher_threshold", normalized({0, 0}, true, false, 0.9f), {0.8f, 0}, {0, 0}, {0, 0}},
    {"vertical_rounding_rounds_y_only", normalized({0, 0}, false, true), {30, 8}, {30, 1}, {30, 1}},
    {"no_dead_zone_passes_unchanged", normalized(), {30, -8}, {30, -8}, {30, -8}},
    {"dead_zone_shrinks_small_values_again_and_again",
     normalized({0.2f, 0}),
     {0.6f, 0},
     {0.5f, 0},
     {0.375f, 0}},
    {"dead_zone_grows_large_values", normalized({0.2f, 0}), {2, 0}, {2.25f, 0}, {2.5625f, 0}},
    {"inside_dead_zone_is_zero", normalized({0.2f, 0.2f}), {0.1f, -0.15f}, {0, 0}, {0, 0}},
    {"each_axis_has_its_own_dead_zone", normalized({0.5f, 0}), {0.4f, 0.4f}, {0, 0.4f}, {0, 0.4f}},
    {"zero_counts_as_positive", normalized({-0.25f, 0}), {0, 0}, {0.2f, 0}, {0.36f, 0}},
    {"without_normalize_the_dead_zone_only_cuts",
     {false, true, true, {0.2f, 0.2f}, 0.5f},
     {0.1f, 0.6f},
     {0, 0.6f},
     {0, 0.6f}},
};

class PadShaping : public PadShapingTest, public ::testing::WithParamInterface<ShapingCase> {};

TEST_P(PadShaping, ShapesTheStoredValueOnEveryFrame) {
    const ShapingCase& c = GetParam();
    padWith(c.shaping);
    Aircraft_Handle::position = c.input;
    frames(1);
    EXPECT_NEAR(Aircraft_Handle::position.x, c.afterOneFrame.x, 1e-5);
    EXPECT_NEAR(Aircraft_Handle::position.y, c.afterOneFrame.y, 1e-5);
    frames(1);
    EXPECT_NEAR(Aircraft_Handle::position.x, c.afterTwoFrames.x, 1e-5);
    EXPECT_NEAR(Aircraft_Handle::position.y, c.afterTwoFrames.y, 1e-5);
    // None of these settings counts as a fault, not even the negative dead zone.
    EXPECT_EQ(Log::errorCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Settings, PadShaping, ::testing::ValuesIn(kShapingCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct DeadZoneFault {
    const char* name;
    Shaping shaping;
    Vec2 input;
    Vec2 output;
    int errorLines;
};

// A dead zone of 1 makes the divisor 1 − d zero, and 1.5 makes it negative; both silence their own
// axis only. The report depends on the setting and not on the input, so 0.5 inside a dead zone of
// 1 is reported as well.
const DeadZoneFault kDeadZoneFaults[] = {
    {"dead_zone_of_one", normalized({1, 0}), {2, 0}, {0, 0}, 1},
    {"dead_zone_above_one", normalized({1.5f, 0}), {3, 0}, {0, 0}, 1},
    {"vertical_dead_zone_of_one", normalized({0, 1}), {0, -0.5f}, {0, 0}, 1},
    {"the_other_axis_still_steers", normalized({1, 0}, false, true), {2, 0.6f}, {0, 1}, 1},
    {"both_axes_share_one_line", normalized({1, 1}), {2, 2}, {0, 0}, 1},
    {"inside_a_dead_zone_of_one_still_reports", normalized({1, 0}), {0.5f, 0}, {0, 0}, 1},
    {"without_normalize_nothing_divides", {false, false, false, {1, 1}, 0.5f}, {2, -3}, {2, -3}, 0},
};

class PadDeadZoneFault : public PadShapingTest, public ::testing::WithParamInterface<DeadZoneFault> {};

TEST_P(PadDeadZoneFault, GivesNoOutputAndOneErrorLineInsteadOfDividingByZero) {
    const DeadZoneFault& c = GetParam();
    padWith(c.shaping);
    for (int i = 0; i < 30; ++i) {
        Aircraft_Handle::position = c.input;  // as a routine would keep writing it
        frames(1);
        ASSERT_TRUE(std::isfinite(Aircraft_Handle::position.x) && std::isfinite(Aircraft_Handle::position.y));
        EXPECT_NEAR(Aircraft_Handle::position.x, c.output.x, 1e-5);
        EXPECT_NEAR(Aircraft_Handle::position.y, c.output.y, 1e-5);
    }
    // Thirty faulty frames still leave a single line, so the fault is reported once and not per
    // frame.
    EXPECT_EQ(errorLinesWith("dead zone"), c.errorLines);
    EXPECT_EQ(int(Log::errorCount()), c.errorLines);
}

INSTANTIATE_TEST_SUITE_P(Settings, PadDeadZoneFault, ::testing::ValuesIn(kDeadZoneFaults),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PadShapingTest, AThumbStickWithoutTravelSteersNothingAndSaysSoOnce) {
    ASSERT_TRUE(load("pad_level.json"));
    // Set before the first frame, so the stick has no travel from the start.
    component<Aircraft_Handle>("Single Joystick").maximumOffset = 0;
    input.setTilt({0.25f, -1, 0});
    SteeringProbe& probe = addProbe();
    frames(1);
    component<Aircraft_Handle>("Single Joystick").ChnageMode();
    input.press(0, centre("HUD/Leftbtn"));
    frames(60);

    // Readers still see the button's own value after each of its sets, never anything undefined.
    for (const Vec2& p : probe.seen) ASSERT_TRUE(p == Vec2(0, 0) || p == Vec2(-30, 0)) << p.x << ", " << p.y;
    // Guards the loop above, which would also pass if the button had never written its value.
    EXPECT_GT(probe.framesSeeing(-30, 0), 0);
    EXPECT_EQ(errorLinesWith("thumb-stick has no travel"), 1);
}

TEST_F(PadShapingTest, AThumbStickAtRestOutputsZeroWithoutComplaint) {
    ASSERT_TRUE(load("pad_level.json"));
    input.setTilt({0, -1, 0});
    // The finger is down but on no widget, so the stick stays centred. Being centred must not be
    // mistaken for having no travel, which would log an error.
    input.press(0, {640, 600});
    frames(30);
    EXPECT_EQ(Aircraft_Handle::position, Vec2(0, 0));
    EXPECT_EQ(Log::errorCount(), 0u);
}

}  // namespace
}  // namespace sky::padtest
