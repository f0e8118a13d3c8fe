// The sliding showcase camera on tests/fixtures/cameras/showcase.json: starting at x 295, it may take
// offsets while 282 < 295 + moveX < 308; the touch area is the band from 22 % of the screen's height
// (1280×720 screen: y 158.4 and up).
#include "engine/physics/Rigidbody.h"
#include "tests/game/cameras/CameraFixture.h"

namespace sky::test {
namespace {

class SmoothMouseLookTest : public CameraTest {
  protected:
    void SetUp() override {
        CameraTest::SetUp();
        load("showcase.json");
        look = &component<SmoothMouseLook>("Showcase");
        frame();
    }
    float cameraX() const { return at("Showcase").position().x; }

    /// A finger down in the touch area, pushed a little towards `direction` (+1 right, −1 left) and
    /// then held still for `seconds`.
    void pushAndHold(float direction, float seconds) {
        // Height 400 is above the band's lower edge of 158.4, so this finger is tracked.
        input.press(3, {640, 400});
        frame();
        // Five pixels are enough, since the push only sets the direction; the camera keeps sliding
        // while the finger rests.
        input.move(3, {640 + 5 * direction, 400});
        frame();
        runUntil(Time::time() + seconds);
    }

    SmoothMouseLook* look = nullptr;
};

struct AngleClampCase {
    float angle, min, max, expected;
};

class ClampAngleTest : public ::testing::TestWithParam<AngleClampCase> {};

TEST_P(ClampAngleTest, RemainderThenLimits) {
    const AngleClampCase& c = GetParam();
    EXPECT_FLOAT_EQ(SmoothMouseLook::ClampAngle(c.angle, c.min, c.max), c.expected);
}

// The remainder by 360 keeps the sign: -370 becomes -10, not 350, and so stays within -20 to 20.
// Then come the limits: -30 is left as it is by the remainder and raised to 0, and 725 becomes 5.
INSTANTIATE_TEST_SUITE_P(Angles, ClampAngleTest,
                         ::testing::Values(AngleClampCase{370, 0, 90, 10}, AngleClampCase{-30, 0, 90, 0},
                                           AngleClampCase{45, 0, 90, 45}, AngleClampCase{100, 0, 90, 90},
                                           AngleClampCase{-370, -20, 20, -10},
                                           AngleClampCase{725, -90, 90, 5}, AngleClampCase{360, -5, 5, 0}));

TEST_F(SmoothMouseLookTest, SetsUpBeforeTheFirstFrame) {
    EXPECT_EQ(SmoothMouseLook::instance.get(), look);
    EXPECT_EQ(look->myTransform.get(), &at("Showcase"));
    EXPECT_FLOAT_EQ(look->originalPosition.x, 295);
    // 0.22 * 720 = 158.4, the lower edge of the touch area.
    EXPECT_FLOAT_EQ(look->recTpos.y, 0.22f * 720);
    EXPECT_FLOAT_EQ(look->recTpos.width, 1280);
    // The height is taken from the screen's width: 0.55 * 1280 = 704, so the area reaches beyond
    // the top edge at 720.
    EXPECT_FLOAT_EQ(look->recTpos.height, 0.55f * 1280);
    const auto constraints = component<Rigidbody>("Showcase").constraints;
    // Freezing the rotation is added to the flags that the scene had already set.
    EXPECT_TRUE(hasAll(constraints, RigidbodyConstraints::FreezeRotation));
    EXPECT_TRUE(hasAll(constraints, RigidbodyConstraints::FreezePositionY)) << "kept from the scene";
}

TEST_F(SmoothMouseLookTest, UntouchedItDriftsAndTurnsBackAtTheWindowEnds) {
    runUntil(Time::time() + 1.0);
    // One second of drift plus one more frame's step of 0.0375; the tolerance is a little over
    // another step.
    EXPECT_NEAR(look->moveX, 2.25f + 2.25f * kDt, 0.05f);  // 2.25 units per second
    // The offset counts against x: a positive one moves the camera to smaller x.
    EXPECT_NEAR(cameraX(), 295 - look->MoveX_new, 1e-4);
    EXPECT_NEAR(at("Showcase").position().y, 5, 1e-5);
    EXPECT_NEAR(at("Showcase").position().z, -20, 1e-5);
    float low = 0, high = 0;
    int turns = 0;
    float lastFactor = look->scroleFactor;
    // At 2.25 units a second the first end, 13 away, comes after about 5.8 s and each crossing of
    // 26 takes about 11.6 s. By 30 s at least two turns are due.
    while (Time::time() < 30) {
        frame();
        low = std::min(low, look->MoveX_new);
        high = std::max(high, look->MoveX_new);
        turns += look->scroleFactor != lastFactor;
        lastFactor = look->scroleFactor;
        // Fatal, so a camera that loses its aim stops the test at once instead of failing in each
        // remaining frame.
        ASSERT_NEAR(facing(at("Showcase"), {295, 0, 0}), 1, 1e-4);
    }
    EXPECT_GT(high, 12.9f);
    EXPECT_LT(high, 13);
    EXPECT_LT(low, -12.9f);
    EXPECT_GT(low, -13);
    EXPECT_GE(turns, 2);
}

TEST_F(SmoothMouseLookTest, PushPastTheRightEndStopsThereUntilReleased) {
    pushAndHold(+1, 5);
    EXPECT_TRUE(look->isTouch);
    EXPECT_GE(look->moveX, 13);
    EXPECT_EQ(look->scroleFactor, 0);
    const float stopped = cameraX();
    // An offset of 13 puts the camera at 282, the lower end of the window; the tolerance allows
    // for the last step.
    EXPECT_NEAR(stopped, 295 - 13, 0.06f);
    frames(30);
    EXPECT_EQ(cameraX(), stopped);

    input.release(3);
    // The first frame after the release restores the drift in its old direction; the next finds
    // the offset past the end and reverses it.
    frame();
    EXPECT_FALSE(look->isTouch);
    EXPECT_FLOAT_EQ(look->scroleFactor, 0.1f);
    frame();
    EXPECT_FLOAT_EQ(look->scroleFactor, -0.1f);
    runUntil(Time::time() + 2);
    EXPECT_GT(cameraX(), stopped + 1) << "drifts back into the window";
}

TEST_F(SmoothMouseLookTest, PushToTheLeftStopsAtItsLimitInsideTheWindow) {
    pushAndHold(-1, 5);
    // The push to the left has its own limit: 295 + 10.2 = 305.2 is still short of the window's
    // end at 308, so the factor is not set to 0 as it is on the right.
    EXPECT_FLOAT_EQ(look->moveX, -10.2f);
    EXPECT_FLOAT_EQ(look->MoveX_new, -10.2f);
    EXPECT_FLOAT_EQ(look->scroleFactor, -0.1f);
    EXPECT_NEAR(cameraX(), 305.2f, 1e-3);
}

TEST_F(SmoothMouseLookTest, DragFollowsTheFingerDirection) {
    input.press(3, {640, 400});
    frame();
    input.move(3, {600, 400});
    frame();
    EXPECT_FLOAT_EQ(look->scroleFactor, -0.1f);
    EXPECT_EQ(look->lastTouch, Vec2(600, 400));
    input.move(3, {600, 400});
    // 630 is still left of where the finger went down but right of its last place at 600. The
    // factor turns positive, so direction is measured from the last position and not from the
    // press.
    input.move(3, {630, 400});
    frame();
    EXPECT_FLOAT_EQ(look->scroleFactor, 0.1f);
}

TEST_F(SmoothMouseLookTest, TouchOutsideTheAreaIsNotTracked) {
    // Height 100 is below the band's edge of 158.4. Moving the finger afterwards must not start
    // tracking either.
    input.press(4, {640, 100});
    frame();
    input.move(4, {700, 100});
    frame();
    EXPECT_FALSE(look->isTouch);
    EXPECT_EQ(look->touchFingerId, -1);
    EXPECT_GT(look->moveX, 0) << "drift goes on";
}

TEST_F(SmoothMouseLookTest, TrackedFingerMayEndOutsideTheArea) {
    input.press(4, {640, 400});
    frame();
    EXPECT_EQ(look->touchFingerId, 4);
    // The area matters only when the finger goes down; after that the camera follows the finger by
    // its id, even at height 50.
    input.move(4, {640, 50});
    frame();
    EXPECT_TRUE(look->isTouch);
    input.release(4);
    frame();
    EXPECT_FALSE(look->isTouch);
    EXPECT_EQ(look->touchFingerId, -1);
    // Ending the touch also clears the last position, so the next finger does not start from an
    // old one.
    EXPECT_EQ(look->lastTouch, Vec2(0, 0));
}

TEST_F(SmoothMouseLookTest, PausedItNeitherMovesNorTracks) {
    runUntil(Time::time() + 0.5);
    const float x = cameraX();
    Time::setTimeScale(0);
    // This press would be tracked if the game were running, so the untouched state shows that the
    // pause blocks it.
    input.press(3, {640, 400});
    frames(60);
    EXPECT_EQ(cameraX(), x);
    EXPECT_FALSE(look->isTouch);
}

}  // namespace
}  // namespace sky::test
