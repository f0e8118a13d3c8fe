/*
 * Checks two camera behaviours over simulated frames: SmoothFollow, which keeps a set distance
 * behind and height above a target, and SmoothLookAt, which turns towards one. Each fixture makes
 * a target and a camera, then the tests move the target, run frames and measure positions or
 * angles. Both behaviours must stand still while the time scale is 0, apart from SmoothFollow
 * keeping its distance.
 */
#include "tests/engine/render/RenderFixture.h"

namespace sky {
namespace {

// Rounding can push the dot product of two unit vectors slightly past 1, where acos gives NaN,
// hence the clamp. Neither vector may be zero, as normalising divides by the length.
float angleBetween(const Vec3& a, const Vec3& b) {
    return glm::degrees(std::acos(std::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.0f, 1.0f)));
}

// The parameter interface is added to the normal fixture so that TEST_P and TEST_F can share it.
// GetParam() may be called only in the TEST_P tests.
class SmoothFollowTest : public RenderTest, public ::testing::WithParamInterface<float> {
  protected:
    void SetUp() override {
        // Must come first: it starts a fresh application, and the objects below have to be created
        // in that one.
        RenderTest::SetUp();
        target = &GameObject::create("Aircraft")->transform();
        follow = make<SmoothFollow>("ChaseCam", {0, 0, 0});
        follow->target = target;
        follow->distance = 10;
        follow->height = 4;
    }
    Transform* target = nullptr;
    SmoothFollow* follow = nullptr;
};

TEST_P(SmoothFollowTest, SettlesBehindAndAboveTheTargetLookingAtIt) {
    const float heading = GetParam();
    target->setPosition({30, 20, 50});
    target->setEulerAngles({0, heading, 0});
    seconds(6);
    // At heading 90 the target faces +x, so the goal is (30 − 10, 20 + 4, 50) = (20, 24, 50).
    const Vec3 behind = Vec3(30, 20, 50) - target->forward() * 10.0f + Vec3(0, 4, 0);
    const Transform& cam = follow->transform();
    EXPECT_NEAR(cam.position().x, behind.x, 0.05f) << "heading " << heading;
    EXPECT_NEAR(cam.position().y, behind.y, 0.05f);
    EXPECT_NEAR(cam.position().z, behind.z, 0.05f);
    EXPECT_LT(angleBetween(cam.forward(), target->position() - cam.position()), 0.1f);
}

INSTANTIATE_TEST_SUITE_P(Headings, SmoothFollowTest, ::testing::Values(0.0f, 90.0f, 200.0f, -135.0f));

TEST_F(SmoothFollowTest, EasesTowardsTheGoalRatherThanJumping) {
    target->setPosition({0, 0, 50});
    target->setEulerAngles({0, 180, 0});  // facing back at the camera: behind it is far away
    frames(1);
    // Facing 180° means facing −z, so behind the target is 50 + 10 = 60 in z, and the height of 4
    // is added to y.
    const Vec3 goal(0, 4, 60);
    const Vec3 afterOne = follow->transform().position();
    EXPECT_GT(glm::length(afterOne - goal), 1.0f);
    seconds(1);
    const float later = glm::length(follow->transform().position() - goal);
    EXPECT_LT(later, glm::length(afterOne - goal));
}

TEST_F(SmoothFollowTest, StaysBehindATargetFlyingAhead) {
    for (int i = 0; i < 360; ++i) {
        target->translate({0, 0, 20.0f / 60.0f});
        frames(1);
    }
    const Vec3 gap = target->position() - follow->transform().position();
    // Measured on the ground plane because height is eased separately. Distance is not eased, so
    // it stays at 10 even with the target moving 20 a second.
    EXPECT_NEAR(std::hypot(gap.x, gap.z), 10, 0.01f);
    EXPECT_NEAR(gap.x, 0, 0.01f);
    EXPECT_GT(gap.z, 0);
}

TEST_F(SmoothFollowTest, WithoutDampingItNeverTurns) {
    follow->rotationDamping = 0;
    target->setEulerAngles({0, 90, 0});
    seconds(3);
    // Still on the heading it started with (0): straight back along −z from the target.
    const Vec3 gap = target->position() - follow->transform().position();
    EXPECT_NEAR(gap.x, 0, 1e-3f);
    EXPECT_NEAR(gap.z, 10, 1e-3f);
}

TEST_F(SmoothFollowTest, FreezesWhenPausedDisabledOrTargetless) {
    target->setPosition({0, 0, 40});
    frames(2);
    const Vec3 start = follow->transform().position();
    Time::setTimeScale(0);
    target->setEulerAngles({0, 90, 0});
    seconds(1);
    // No heading or height easing at scale 0; only the distance to the target is kept.
    EXPECT_NEAR(follow->transform().position().x, start.x, 1e-4f);
    EXPECT_NEAR(follow->transform().position().y, start.y, 1e-4f);
    Time::setTimeScale(1);

    follow->setEnabled(false);
    target->setPosition({100, 0, 0});
    seconds(1);
    EXPECT_NEAR(follow->transform().position().x, start.x, 1e-4f);

    follow->setEnabled(true);
    Runtime::destroy(&target->gameObject());
    // Lets the destruction take effect before the position is noted. The camera is enabled again
    // by now, so it is the missing target that must hold it still.
    frames(1);
    const Vec3 here = follow->transform().position();
    seconds(1);
    EXPECT_EQ(follow->transform().position(), here);
}

class SmoothLookAtTest : public RenderTest {
  protected:
    void SetUp() override {
        RenderTest::SetUp();
        target = &GameObject::create("Aircraft")->transform();
        target->setPosition({20, 5, 0});  // off to the right
        look = make<SmoothLookAt>("Tower");
        look->target = target;
    }
    float offAngle() const {
        return angleBetween(look->transform().forward(), target->position() - look->transform().position());
    }
    Transform* target = nullptr;
    SmoothLookAt* look = nullptr;
};

TEST_F(SmoothLookAtTest, SnapsWithoutSmoothing) {
    look->smooth = false;
    frames(1);
    EXPECT_LT(offAngle(), 0.01f);
}

TEST_F(SmoothLookAtTest, TurnsGraduallyWithSmoothingAndUpStaysUp) {
    frames(1);
    const float first = offAngle();
    // The target starts 90° off the camera's forward. One frame must turn part of the way, so
    // neither a standstill nor a snap passes.
    EXPECT_GT(first, 10);
    EXPECT_LT(first, 90);
    seconds(2);
    EXPECT_LT(offAngle(), 0.1f);
    EXPECT_GT(look->transform().up().y, 0.9f);  // no roll creeps in
}

TEST_F(SmoothLookAtTest, DoesNotTurnWhilePaused) {
    Time::setTimeScale(0);
    seconds(1);
    // The camera is at the origin, so the target's position is also the direction to it. The
    // expected angle is the one from an unturned forward of +z.
    EXPECT_NEAR(offAngle(), angleBetween({0, 0, 1}, target->position()), 1e-3f);
}

}  // namespace
}  // namespace sky
