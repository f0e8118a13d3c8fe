// The menus' showcase rig on tests/fixtures/cameras/showroom.json: a full-screen swipe area over the
// object "Camera Rotation Point", turning by itself at 6° a second, 3° per pixel-second of drag,
// easing at 6 per second, tilt limits −10..25.
#include "tests/game/cameras/CameraFixture.h"

namespace sky::test {
namespace {

// Checks a rig that keeps wanted angles, _x for turning and _y for tilt, and lets a scene object
// ease after them. Without a finger _x grows with time; a drag adds its pixels to both angles and
// suspends the growth until the finger lifts. The limits act on the wanted angles, so the object
// needs further frames to arrive. SetUp has already run one frame when a test begins.
struct ClampCase {
    float angle, min, max, expected;
};

class ClampRotationTest : public ::testing::TestWithParam<ClampCase> {};

TEST_P(ClampRotationTest, OneTurnBackThenLimits) {
    const ClampCase& c = GetParam();
    EXPECT_FLOAT_EQ(MainCameraSwipe::clampRotation(c.angle, c.min, c.max), c.expected);
}

// One turn at most is taken off, and only beyond 360 degrees: 800 becomes 440, while exactly 360
// stays and is cut to 30. With crossed limits the minimum wins.
INSTANTIATE_TEST_SUITE_P(Angles, ClampRotationTest,
                         ::testing::Values(ClampCase{370, -30, 30, 10}, ClampCase{-400, -30, 30, -30},
                                           ClampCase{20, -30, 30, 20}, ClampCase{30, -30, 30, 30},
                                           ClampCase{360, -30, 30, 30}, ClampCase{800, 0, 1000, 440},
                                           ClampCase{-20, 10, -10, 10}, ClampCase{50, 10, -10, 10}));

class MainCameraSwipeTest : public CameraTest {
  protected:
    void SetUp() override {
        CameraTest::SetUp();
        load("showroom.json");
        rig = &component<MainCameraSwipe>("Canvas/SwipeArea");
        frame();
    }
    // Wrapped so that a yaw slightly below zero does not read as almost 360.
    float pointYaw() { return wrap180(at("Camera Rotation Point").eulerAngles().y); }

    MainCameraSwipe* rig = nullptr;
};

TEST_F(MainCameraSwipeTest, TurnsByItselfAndThePointEasesAfter) {
    EXPECT_EQ(rig->_cameraRotationPoint.get(), &at("Camera Rotation Point"));
    const float x1 = rig->_x;
    EXPECT_NEAR(x1, 6 * kDt, 1e-5);
    EXPECT_NEAR(pointYaw(), x1 * 6 * kDt, 1e-4) << "a tenth of the way in the first frame";
    runUntil(Time::time() + 2);
    EXPECT_NEAR(rig->_x, 6 * float(Time::time()), 0.02);
    EXPECT_LT(pointYaw(), rig->_x);
    // At 6° a second and an easing of 6 per second the point trails by about 0.9°.
    EXPECT_GT(pointYaw(), rig->_x - 2);
}

TEST_F(MainCameraSwipeTest, TurningStopsAtTheLimit) {
    rig->_maxYRoation = 4;
    runUntil(Time::time() + 2);
    EXPECT_FLOAT_EQ(rig->_x, 4);
    runUntil(Time::time() + 2);
    EXPECT_NEAR(pointYaw(), 4, 0.01);
}

TEST_F(MainCameraSwipeTest, DragTurnsTheRigAndHoldsItsOwnTurning) {
    input.press(1, {640, 360});
    frame();
    const float x0 = rig->_x;
    input.move(1, {700, 360});
    frame();
    EXPECT_TRUE(rig->_draggingStatus);
    // 60 pixels · 1/60 s · 3 = 3 degrees.
    EXPECT_NEAR(rig->_x, x0 + 60 * kDt * 3, 1e-4);
    const float dragged = rig->_x;
    frames(60);  // finger held still: no turning by itself
    EXPECT_FLOAT_EQ(rig->_x, dragged);

    input.move(1, {700, 390});
    frame();
    EXPECT_NEAR(rig->_y, 30 * kDt * 3, 1e-4);
    rig->_maxXRotation = 10;
    // 310 pixels would add 15.5° to the 1.5° already there, well past the limit of 10.
    input.move(1, {700, 700});
    frame();
    EXPECT_FLOAT_EQ(rig->_y, 10) << "held within the tilt limits";

    input.release(1);
    frame();
    EXPECT_FALSE(rig->_draggingStatus);
    const float released = rig->_x;
    EXPECT_NEAR(released, dragged + 6 * kDt, 1e-4) << "goes on from where the drag left it";
    runUntil(Time::time() + 1);
    EXPECT_NEAR(rig->_x, released + 6, 0.05);
    EXPECT_NEAR(at("Camera Rotation Point").eulerAngles().x, 10, 0.05);
}

TEST_F(MainCameraSwipeTest, MissingRotationPointIsReported) {
    errorsExpected = true;
    // Drops the scene that SetUp loaded; rig pointed into it and has to be fetched again below.
    Runtime::clear();
    load("showroom.json", [](Json& doc) { objectIn(doc, "Camera Rotation Point")["name"] = "Elsewhere"; });
    rig = &component<MainCameraSwipe>("Canvas/SwipeArea");
    frames(3);
    EXPECT_FALSE(rig->_cameraRotationPoint);
    // The wanted angle goes on growing even with no object to turn.
    EXPECT_GT(rig->_x, 0);
    EXPECT_NE(errorLines().find("no object named \"Camera Rotation Point\""), std::string::npos)
        << errorLines();
}

}  // namespace
}  // namespace sky::test
