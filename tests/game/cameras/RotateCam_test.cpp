// The swipe-driven view rig on tests/fixtures/cameras/view_rig.json: four clips of 2.5 s move the
// camera 10 units out to the left, up, right or down.
#include "tests/game/cameras/CameraFixture.h"

namespace sky::test {
namespace {

// Any name other than the first three falls through to the down clip, so callers pass view names
// only, not "start" or "moving".
const char* clipOf(const std::string& view) {
    if (view == "left") return "camera_rot_left";
    if (view == "up") return "camera_rot_up";
    if (view == "right") return "camera_rot_right";
    return "camera_rot_down";
}

// Where the camera rests in each view; "start" falls through to the origin.
Vec3 poseOf(const std::string& view) {
    if (view == "left") return {-10, 0, 0};
    if (view == "up") return {0, 10, 0};
    if (view == "right") return {10, 0, 0};
    if (view == "down") return {0, -10, 0};
    return {0, 0, 0};
}

class RotateCamTest : public CameraTest {
  protected:
    void SetUp() override {
        CameraTest::SetUp();
        load("view_rig.json");
        rig = &component<rotate_cam>("Rig");
        anim = &component<Animation>("ViewCamera");
        // Lets the rig and its animation start before a test sends the first request.
        frame();
    }

    /// "start" (all allowed), "moving" (none), the view whose flag alone is off, or "?".
    std::string state() const {
        // A flag that is on means its view may be requested. A settled view switches off its own
        // flag alone, and a move switches off all four, which is what locks out further requests.
        const bool f[4] = {rig->left, rig->up, rig->right, rig->down};
        const char* names[4] = {"left", "up", "right", "down"};
        int off = 0, last = -1;
        for (int i = 0; i < 4; ++i)
            if (!f[i]) ++off, last = i;
        if (off == 0) return "start";
        if (off == 4) return "moving";
        // Two or three flags off fits no settled or moving state, so it is shown as "?" and fails
        // any comparison.
        return off == 1 ? names[last] : "?";
    }

    Vec3 pose() const { return at("ViewCamera").localPosition(); }

    /// A finger goes down at `from`, moves to `to` and lifts; the request comes in the lifting frame.
    void swipe(Vec2 from, Vec2 to) {
        input.press(1, from);
        frame();
        // A tap skips the move and takes two frames, a stroke three. Either way the function
        // returns right after the frame with the request, so tests take their start time then.
        if (to != from) {
            input.move(1, to);
            frame();
        }
        input.release(1);
        frame();
    }

    /// From the starting view to `view`, by the request of that name, and settled there.
    void reach(const std::string& view) {
        rig->callMethod("call_" + view);
        // The move takes 2.51 s; the extra 0.04 s is more than two frames, enough for the last
        // flags to come back.
        runUntil(Time::time() + 2.55);
        ASSERT_EQ(state(), view);
    }

    // Both point into the loaded scene and dangle once it is cleared; a test that reloads must
    // look them up again.
    rotate_cam* rig = nullptr;
    Animation* anim = nullptr;
};

// A settled swipe pose, in degrees.
constexpr float kPoseTol = 0.05f;

struct SwipeCase {
    const char* name;
    Vec2 travel;       // where the finger went, pixels (y up)
    const char* view;  // "start" when nothing may happen
};

void PrintTo(const SwipeCase& c, std::ostream* os) {
    *os << c.name;
}

class RotateCamSwipeTest : public RotateCamTest, public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(RotateCamSwipeTest, SwipeChoosesTheView) {
    const SwipeCase& c = GetParam();
    const Vec2 from{600, 300};
    swipe(from, from + c.travel);
    const double t0 = Time::time();
    const std::string expected = c.view;
    // Checked straight after the lift: an accepted stroke has already locked the flags, an ignored
    // one has left them all on.
    EXPECT_EQ(state(), expected == "start" ? "start" : "moving");
    runUntil(t0 + 2.55);
    EXPECT_EQ(state(), expected);
    expectNear(pose(), poseOf(expected), kPoseTol);
}

// Leftward travel counts beyond 80 pixels, rightward from 80 on, and anything shorter sideways
// means up, even a tap. A right stroke that rises 100 is dropped while one rising 79 counts; a
// left stroke counts even when it rises 100.
INSTANTIATE_TEST_SUITE_P(Strokes, RotateCamSwipeTest,
                         ::testing::Values(SwipeCase{"Tap", {0, 0}, "up"},
                                           SwipeCase{"Left81", {-81, 0}, "left"},
                                           SwipeCase{"Left80CountsAsUp", {-80, 0}, "up"},
                                           SwipeCase{"Right80", {80, 0}, "right"},
                                           SwipeCase{"Right79CountsAsUp", {79, 0}, "up"},
                                           SwipeCase{"RightAndRising100DoesNothing", {100, 100}, "start"},
                                           SwipeCase{"RightAndRising79", {100, 79}, "right"},
                                           SwipeCase{"RightAndFalling", {100, -100}, "right"},
                                           SwipeCase{"LeftAndRising", {-100, 100}, "left"},
                                           SwipeCase{"ShortRise", {0, 150}, "up"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RotateCamTest, FirstMoveTakes251Seconds) {
    swipe({600, 300}, {600, 300});
    const double t0 = Time::time();
    EXPECT_EQ(state(), "moving");
    EXPECT_TRUE(rig->isInvoking("set_true_other_u"));
    EXPECT_TRUE(anim->isPlaying("camera_rot_up"));
    runUntil(t0 + 1.25);
    // Half of the 2.5 s clip gives half of the 10 units. At 4 units a second on average, the
    // tolerance of 0.2 spans about three frames.
    EXPECT_NEAR(pose().y, 5, 0.2);
    // Even with a full frame of overshoot this stops at about 2.507 s, just short of the 2.51 s at
    // which the flags return.
    runUntil(t0 + 2.49);
    EXPECT_EQ(state(), "moving");
    runUntil(t0 + 2.53);
    EXPECT_EQ(state(), "up");
    expectNear(pose(), poseOf("up"), kPoseTol);
}

struct SwitchCase {
    const char* from;
    const char* to;
};

void PrintTo(const SwitchCase& c, std::ostream* os) {
    *os << c.from << " to " << c.to;
}

class RotateCamSwitchTest : public RotateCamTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(RotateCamSwitchTest, GoesBackToTheStartThenOut) {
    const std::string from = GetParam().from, to = GetParam().to;
    reach(from);
    rig->callMethod("call_" + to);
    const double t1 = Time::time();
    EXPECT_EQ(state(), "moving");
    EXPECT_TRUE(anim->isPlaying(clipOf(from)));
    // The old clip runs backwards to bring the camera home, while the new one is set to run
    // forwards when its turn comes.
    EXPECT_EQ(anim->speed(clipOf(from)), -1);
    EXPECT_EQ(anim->speed(clipOf(to)), 1);

    runUntil(t1 + 1.25);
    // Halfway through the return the camera is still on the old view's side, at half its distance.
    expectNear(pose(), poseOf(from) * 0.5f, 0.2f);
    runUntil(t1 + 2.45);
    // The new clip must wait for the return to finish; it starts between 2.45 and 2.55 s.
    EXPECT_FALSE(anim->isPlaying(clipOf(to)));
    runUntil(t1 + 2.55);
    EXPECT_TRUE(anim->isPlaying(clipOf(to)));
    EXPECT_FALSE(anim->isPlaying(clipOf(from)));
    // 2.5 s for the return plus 1.25 s, half of the outward clip.
    runUntil(t1 + 3.75);
    expectNear(pose(), poseOf(to) * 0.5f, 0.2f);
    // Return and outward move last 2.5 s each, and the flags come back shortly after, between 5.05
    // and 5.15 s.
    runUntil(t1 + 5.05);
    EXPECT_EQ(state(), "moving");
    runUntil(t1 + 5.15);
    EXPECT_EQ(state(), to);
    expectNear(pose(), poseOf(to), kPoseTol);
}

// Each view is left once and entered once across these pairs.
INSTANTIATE_TEST_SUITE_P(Views, RotateCamSwitchTest,
                         ::testing::Values(SwitchCase{"up", "left"}, SwitchCase{"left", "right"},
                                           SwitchCase{"down", "up"}, SwitchCase{"right", "down"}),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so the "
                             // to " of PrintTo cannot be used here.
                             return std::string(info.param.from) + "To" + info.param.to;
                         });

TEST_F(RotateCamTest, RequestsDuringAMoveAreIgnored) {
    swipe({600, 300}, {600, 300});
    const double t0 = Time::time();
    runUntil(t0 + 1.0);
    swipe({600, 300}, {500, 300});  // left, while moving up
    rig->call_down();
    runUntil(t0 + 2.55);
    EXPECT_EQ(state(), "up");
    // A request must be dropped, not queued: a pending call would start another move after this
    // one.
    EXPECT_FALSE(rig->isInvoking("left_anim"));
    EXPECT_FALSE(rig->isInvoking("down_anim"));

    // And while switching from the up view to the left one.
    swipe({600, 300}, {500, 300});
    const double t1 = Time::time();
    // At 3.0 s the return is over and the left clip is on its way out, so this request falls into
    // the second half of the switch.
    runUntil(t1 + 3.0);
    swipe({600, 300}, {700, 300});  // right
    runUntil(t1 + 5.15);
    EXPECT_EQ(state(), "left");
    expectNear(pose(), poseOf("left"), kPoseTol);
    EXPECT_FALSE(rig->isInvoking("right_anim"));
}

TEST_F(RotateCamTest, RequestForTheCurrentViewDoesNothing) {
    reach("up");
    swipe({600, 300}, {600, 300});
    EXPECT_EQ(state(), "up");
    EXPECT_FALSE(rig->isInvoking("up_anim"));
    EXPECT_FALSE(rig->isInvoking("set_true_other_u"));
    EXPECT_FALSE(anim->isPlaying());
    // Longer than a whole move, so a start that was merely delayed would show in the pose.
    runUntil(Time::time() + 3);
    expectNear(pose(), poseOf("up"), kPoseTol);
}

TEST_F(RotateCamTest, PausedMoveWaitsAndIgnoresRequests) {
    swipe({600, 300}, {600, 300});
    const double t0 = Time::time();
    runUntil(t0 + 1.0);
    Time::setTimeScale(0);
    // 300 frames are 5 s of frame time, well beyond the 1.5 s the move still needs. Had the pause
    // not held, the move would be over.
    frames(300);
    swipe({600, 300}, {500, 300});
    EXPECT_EQ(state(), "moving");
    Time::setTimeScale(1);
    // Game time stood still during the pause, so the usual limits still count from t0.
    runUntil(t0 + 2.49);
    EXPECT_EQ(state(), "moving");
    runUntil(t0 + 2.55);
    EXPECT_EQ(state(), "up");
}

TEST_F(RotateCamTest, StationaryAndCancelledTouchesRequestNothing) {
    input.press(1, {600, 300});
    frames(5);  // stationary
    // Lifting the finger here would count as a tap and choose the up view; cancelling must not.
    input.cancel(1);
    frame();
    EXPECT_EQ(state(), "start");
    EXPECT_FALSE(anim->isPlaying());
}

TEST_F(RotateCamTest, CameraWithoutAnimationIsReportedAndRequestsDoNotCrash) {
    errorsExpected = true;
    // Removes the scene that SetUp loaded, so the paths below find only the patched one. The old
    // rig and anim pointers are dead from here on; rig is fetched again and anim is not used.
    Runtime::clear();
    load("view_rig.json", [](Json& doc) {
        Json& components = objectIn(doc, "ViewCamera")["components"];
        // Relies on the Animation being the second component of ViewCamera in the fixture.
        components.erase(components.begin() + 1);  // the Animation
    });
    rig = &component<rotate_cam>("Rig");
    frame();
    swipe({600, 300}, {600, 300});
    runUntil(Time::time() + 2.55);
    // The flags come back by a timed call and not by the clip's end, so the view is reached even
    // with nothing to play.
    EXPECT_EQ(state(), "up");
    EXPECT_NE(errorLines().find("carries no Animation"), std::string::npos) << errorLines();
}

}  // namespace
}  // namespace sky::test
