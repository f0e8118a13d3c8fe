// The touch-pad zone: which touches latch a finger, the tap window and its count, handing a finger
// between pads, and the reset when the finger lifts.
#include "tests/game/flight/PadTestSupport.h"

namespace sky::padtest {
namespace {

class PadTouch : public FlightSceneTest {
  protected:
    Aircraft_Handle& pad(const char* name = "Single Joystick") { return component<Aircraft_Handle>(name); }

    /// One frame whose touches are exactly these, phases included.
    void touchFrame(std::vector<Touch> touches, float dt = kFrame) {
        if (!touches.empty()) input.touchNextFrame(touches);
        frames(1, dt);
    }
};

Touch touch(int finger, Vec2 at, TouchPhase phase, int taps = 1) {
    Touch t;
    t.fingerId = finger;
    t.position = at;
    t.phase = phase;
    t.tapCount = taps;
    return t;
}

// On the default 1280 x 720 screen the zone is x in [998.4, 1190.4), y in [79.2, 271.2).
struct ZoneCase {
    const char* name;
    Vec2 at;
    bool latches;
};

const ZoneCase kZoneCases[] = {
    {"inside", {1100, 150}, true},
    {"near_lower_left_corner", {1000, 80}, true},
    {"near_upper_right_corner", {1189, 270}, true},
    {"left_of_zone", {997, 150}, false},
    {"right_edge_is_outside", {1191, 150}, false},
    {"below_zone", {1100, 78}, false},
    {"above_zone", {1100, 272}, false},
};

class PadTouchZone : public PadTouch, public ::testing::WithParamInterface<ZoneCase> {};

TEST_P(PadTouchZone, ANewTouchLatchesOnlyInsideTheZone) {
    const ZoneCase& c = GetParam();
    ASSERT_TRUE(load("pad_touch_zone.json"));
    frames(1);
    touchFrame({touch(4, c.at, TouchPhase::Began)});
    EXPECT_EQ(pad().lastFingerId, c.latches ? 4 : -1);
    EXPECT_EQ(pad().tapCount, c.latches ? 1 : 0);
    EXPECT_EQ(pad().IsFingerDown(), c.latches);
}

INSTANTIATE_TEST_SUITE_P(Points, PadTouchZone, ::testing::ValuesIn(kZoneCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PadTouch, TapWindowCountsLatchesUntilItRunsDown) {
    ASSERT_TRUE(load("pad_touch_zone.json"));
    // Times that add up exactly: a window of four frames.
    const float dt = 1.0f / 32;
    Aircraft_Handle::tapTimeDelta = 0.125f;
    const Vec2 in(1100, 150);

    struct Step {
        std::vector<Touch> touches;
        int latched;
        int taps;
    };
    const Step steps[] = {
        {{}, -1, 0},
        {{touch(0, in, TouchPhase::Began)}, 0, 1},                                        // opens the window
        {{touch(0, in, TouchPhase::Ended)}, -1, 1},                                       // lifted: reset
        {{touch(1, in, TouchPhase::Began)}, 1, 2},                                        // window still open
        {{touch(1, in, TouchPhase::Stationary), touch(2, in, TouchPhase::Began)}, 2, 3},  // takes over
        {{}, -1, 3},                                                                      // window runs down
        {{}, -1, 0},                                   // closed: count drops
        {{touch(3, in, TouchPhase::Began, 2)}, 3, 2},  // a new window; the touch's own count is larger
    };
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        touchFrame(steps[i].touches, dt);
        EXPECT_EQ(pad().lastFingerId, steps[i].latched) << "step " << i;
        EXPECT_EQ(pad().tapCount, steps[i].taps) << "step " << i;
    }
    EXPECT_EQ(pad().tapTimeWindow, 0.125f);
}

TEST_F(PadTouch, AFingerSlidingIntoTheZoneLatchesThere) {
    ASSERT_TRUE(load("pad_touch_zone.json"));
    touchFrame({touch(0, {600, 150}, TouchPhase::Began)});
    touchFrame({touch(0, {800, 150}, TouchPhase::Moved)});
    EXPECT_EQ(pad().lastFingerId, -1);
    touchFrame({touch(0, {1050, 150}, TouchPhase::Moved)});
    EXPECT_EQ(pad().lastFingerId, 0);
    touchFrame({touch(0, {1050, 150}, TouchPhase::Stationary)});
    EXPECT_EQ(pad().lastFingerId, 0);
    EXPECT_EQ(pad().tapCount, 1);
}

TEST_F(PadTouch, APadThatLatchesAFingerTakesItFromTheOthers) {
    ASSERT_TRUE(load("pad_touch_zones.json"));
    for (int i = 0; i < 3; ++i) {
        touchFrame({touch(0, {1100, 150}, i == 0 ? TouchPhase::Began : TouchPhase::Stationary)});
        EXPECT_EQ(pad("Single Joystick").lastFingerId, -1) << "frame " << i;
        EXPECT_EQ(pad("Second Joystick").lastFingerId, 0) << "frame " << i;
    }
    ASSERT_EQ(Aircraft_Handle::joysticks.size(), 2u);
}

TEST_F(PadTouch, ACancelledLatchedFingerResetsThePad) {
    ASSERT_TRUE(load("pad_touch_zone.json"));
    input.press(0, {1100, 150});
    frames(2);
    ASSERT_EQ(pad().lastFingerId, 0);
    Aircraft_Handle::position = {0.7f, -0.4f};
    pad().gui = "pressed";

    input.cancel(0);
    frames(1);
    EXPECT_EQ(pad().lastFingerId, -1);
    EXPECT_EQ(Aircraft_Handle::position, Vec2(0, 0));
    EXPECT_EQ(pad().gui, "handle");
    EXPECT_EQ(pad().pixelInset, pad().defaultRect);
}

TEST_F(PadTouch, LiftingEveryFingerResetsThePositionOnThatFrame) {
    ASSERT_TRUE(load("pad_touch_zone.json"));
    input.press(0, {600, 400});  // outside the zone: nothing latches, nothing clears the vector
    frames(2);
    Aircraft_Handle::position = {0.7f, -0.4f};
    frames(3);
    EXPECT_EQ(Aircraft_Handle::position, Vec2(0.7f, -0.4f));

    input.release(0);
    frames(1);  // the finger's last frame, reported as ended
    EXPECT_EQ(Aircraft_Handle::position, Vec2(0.7f, -0.4f));
    frames(1);  // nothing touches the screen
    EXPECT_EQ(Aircraft_Handle::position, Vec2(0, 0));
}

TEST_F(PadTouch, TheZoneIsTheRestRectangleOfTheGraphic) {
    Screen::setSize(2000, 1000);
    ASSERT_TRUE(load("pad_touch_zone.json"));
    frames(1);
    for (const Rect& r : {pad().touchZone, pad().defaultRect, pad().pixelInset}) {
        EXPECT_NEAR(r.x, 1560, 1e-3);
        EXPECT_NEAR(r.y, 110, 1e-3);
        EXPECT_NEAR(r.width, 300, 1e-3);
        EXPECT_NEAR(r.height, 300, 1e-3);  // a square sized by the width
    }
    EXPECT_EQ(pad().joy_Texture, "handle");
}

}  // namespace
}  // namespace sky::padtest
