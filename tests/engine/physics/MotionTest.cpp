// How bodies move: flown by their transform, falling, pushed, frozen.
#include <cmath>
#include <ostream>

#include "tests/engine/physics/PhysicsFixture.h"

namespace sky::test {
namespace {

using MotionTest = PhysicsTest;

// A gravity-off body that a script flies into scenery stays exactly where the script puts it.
TEST_F(MotionTest, ABodyFlownIntoSceneryIsNeverPushedBack) {
    // The hill's near face is at z = 10 - 1 = 9. The plane reaches about 1 ahead of its centre, so
    // they begin to overlap near z = 8, around frame 54 of the 120, and stay overlapped to the
    // end.
    boxObject("Hill", {0, 0, 10}, {10, 10, 2});
    GameObject* plane = boxObject("Plane", {0, 0, 0}, {1, 1, 2});
    Rigidbody* rb = body(plane, false);
    ContactProbe* heard = probe(plane);
    for (int i = 0; i < 120; ++i) {
        // A 1/60 s frame is shorter than the 0.02 s step, so some frames run no step and the pose
        // has to hold in both kinds of frame.
        plane->transform().setPosition({0.01f * float(i), 0.2f, std::min(9.5f, 0.15f * float(i))});
        plane->transform().setRotation(quatFromEuler({0, float(i), 0}));
        // The pose is read back after it is set, so the exact comparison below measures what the
        // frame did and not how the transform stores the values.
        const Vec3 at = plane->transform().position();
        const Quat turn = plane->transform().rotation();
        Runtime::frame(1 / 60.0f);
        ASSERT_EQ(plane->transform().position(), at) << "frame " << i;
        ASSERT_EQ(plane->transform().rotation(), turn) << "frame " << i;
    }
    EXPECT_EQ(rb->velocity(), Vec3(0)) << "it was only ever moved by its transform";
    // The overlap lasts for dozens of frames, but the probe records collisions from
    // onCollisionEnter, which is expected once for the whole contact.
    EXPECT_EQ(heard->count("collision"), 1);
}

// The stall: flown level, then gravity on while the script keeps moving it forward.
TEST_F(MotionTest, SwitchingGravityOnMidFlightMakesTheFlownBodyFall) {
    GameObject* plane = boxObject("Plane", {0, 50, 0}, {1, 1, 2});
    Rigidbody* rb = body(plane, false);
    for (int i = 0; i < 10; ++i) {
        plane->transform().translate({0, 0, 0.2f});
        steps(1);
    }
    EXPECT_EQ(plane->transform().position().y, 50.0f);
    rb->useGravity = true;
    // 50 steps of 0.02 s make 1 s of falling. With the 10 earlier steps the script moves the plane
    // 60 × 0.2 = 12 along z.
    for (int i = 0; i < 50; ++i) {
        plane->transform().translate({0, 0, 0.2f});
        steps(1);
    }
    const Vec3 p = plane->transform().position();
    EXPECT_NEAR(p.z, 12.0f, 1e-4f) << "the script still moves it forward";
    EXPECT_NEAR(rb->velocity().y, -9.81f * 1.0f, 0.05f);
    // The tolerance has to cover the stepping. Moving by the already updated velocity drops 9.81 ×
    // 0.02² × (50 × 51 / 2) ≈ 5.00, against 4.905 from the formula.
    EXPECT_NEAR(p.y, 50 - 0.5f * 9.81f * 1.0f, 0.15f);
    EXPECT_EQ(rb->velocity().z, 0.0f) << "script moves add no velocity";
}

struct ForceCase {
    ForceMode mode;
    Vec3 input;
    Vec3 change;  // velocity change of a 2 kg body after one step
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ForceCase; a failure then names the mode instead of dumping bytes.
void PrintTo(const ForceCase& c, std::ostream* os) {
    *os << "mode " << int(c.mode);
}

class ForceTest : public PhysicsTest, public ::testing::WithParamInterface<std::tuple<ForceCase, bool>> {};

TEST_P(ForceTest, ChangesVelocityByModeWithGravityOnOrOff) {
    const auto [c, gravity] = GetParam();
    GameObject* crate = boxObject("Crate", {0, 20, 0}, {1, 1, 1});
    Rigidbody* rb = body(crate, gravity);
    // A mass other than 1 tells the modes apart: at 1 kg Force and Acceleration would both give
    // 0.2, and Impulse and VelocityChange both 10.
    rb->mass = 2;
    // With gravity on, this step gets the crate falling first, so the force is added to a velocity
    // that is not zero.
    steps(1);
    const Vec3 before = rb->velocity();
    const Vec3 from = crate->transform().position();
    rb->addForce(c.input, c.mode);
    steps(1);
    const Vec3 fall = gravity ? Vec3(0, -9.81f * 0.02f, 0) : Vec3(0);
    const Vec3 change = rb->velocity() - before;
    EXPECT_NEAR(change.x, c.change.x + fall.x, 1e-4f);
    EXPECT_NEAR(change.y, c.change.y + fall.y, 1e-4f);
    EXPECT_NEAR(change.z, c.change.z + fall.z, 1e-4f);
    // The new velocity, not the old one, carries the crate in the step that applies the force.
    EXPECT_NEAR(crate->transform().position().x - from.x, rb->velocity().x * 0.02f, 1e-4f)
        << "moves this step";
    // No force is added before this step. One that was kept would change x again, and x is free of
    // gravity.
    steps(1);
    EXPECT_NEAR(rb->velocity().x - before.x, c.change.x, 1e-4f) << "applied once";
}

INSTANTIATE_TEST_SUITE_P(
    Modes, ForceTest,
    ::testing::Combine(::testing::Values(ForceCase{ForceMode::Force, {10, 0, 0}, {0.1f, 0, 0}},
                                         ForceCase{ForceMode::Acceleration, {10, 0, 0}, {0.2f, 0, 0}},
                                         ForceCase{ForceMode::Impulse, {10, 0, 0}, {5, 0, 0}},
                                         ForceCase{ForceMode::VelocityChange, {10, 0, 0}, {10, 0, 0}}),
                       ::testing::Bool()));

TEST_F(MotionTest, AKinematicBodyFollowsItsTransformAndIgnoresForces) {
    GameObject* lift = boxObject("Lift", {0, 5, 0}, {1, 1, 1});
    Rigidbody* rb = body(lift);
    // The body was made with gravity on, so holding its height for ten steps shows that gravity is
    // ignored as well as the impulse.
    rb->setKinematic(true);
    rb->addForce({0, 1000, 0}, ForceMode::Impulse);
    steps(10);
    EXPECT_EQ(lift->transform().position(), Vec3(0, 5, 0));
    lift->transform().setPosition({0, 6, 0});
    steps(1);
    EXPECT_EQ(lift->transform().position(), Vec3(0, 6, 0));
}

struct FreezeCase {
    RigidbodyConstraints constraints;
    Vec3 moves;  // 1 where the position may change
    // When false, the rotation must hold exactly and the spin must read zero.
    bool turns;
};
void PrintTo(const FreezeCase& c, std::ostream* os) {
    *os << "constraints " << int(c.constraints);
}

class FreezeTest : public PhysicsTest, public ::testing::WithParamInterface<FreezeCase> {};

// Under gravity, a force, a spin and a knock from a moving body, frozen axes do not change at all.
TEST_P(FreezeTest, FrozenAxesHoldExactly) {
    const FreezeCase c = GetParam();
    GameObject* wreck = boxObject("Wreck", {0, 10, 0}, {1, 1, 2});
    wreck->transform().setEulerAngles({10, 20, 30});
    Rigidbody* rb = body(wreck);
    rb->setVelocity({3, -2, 1});  // moving when it freezes, as a wreck does
    // Set after the velocity, so freezing also has to cancel motion the body already has on those
    // axes.
    rb->constraints = c.constraints;
    // Half a unit off centre in z, so a hit also tries to turn the wreck. Unhindered, the ram
    // would travel 6 × 1.2 = 7.2 in the 60 steps, well past the 3 between the centres.
    GameObject* ram = boxObject("Ram", {-3, 10, 0.5f}, {1, 1, 1});
    body(ram, false)->setVelocity({6, 0, 0});
    const Vec3 from = wreck->transform().position();
    const Quat facing = wreck->transform().rotation();
    for (int i = 0; i < 60; ++i) {
        // A force acts for one step, so it is added again before each one. The spin is set after
        // the freeze, and a frozen rotation must discard it too.
        rb->addForce({3000, 500, -200});
        if (i == 0) rb->setAngularVelocity({2, 3, 1});
        steps(1);
    }
    const Vec3 to = wreck->transform().position();
    for (int axis = 0; axis < 3; ++axis) {
        if (c.moves[axis] == 0) {
            EXPECT_EQ(to[axis], from[axis]) << "axis " << axis;
            EXPECT_EQ(rb->velocity()[axis], 0.0f) << "axis " << axis;
        } else {
            // A free axis has to move clearly, or a body that was simply stuck would pass.
            EXPECT_GT(std::abs(to[axis] - from[axis]), 0.1f) << "axis " << axis;
        }
    }
    if (!c.turns) {
        EXPECT_EQ(wreck->transform().rotation(), facing);
        EXPECT_EQ(rb->angularVelocity(), Vec3(0));
    }
}

INSTANTIATE_TEST_SUITE_P(Sets, FreezeTest,
                         ::testing::Values(FreezeCase{RigidbodyConstraints::FreezeAll, {0, 0, 0}, false},
                                           FreezeCase{RigidbodyConstraints::FreezePosition, {0, 0, 0}, true},
                                           FreezeCase{RigidbodyConstraints::FreezePositionY, {1, 0, 1}, true},
                                           FreezeCase{RigidbodyConstraints::FreezeRotation |
                                                          RigidbodyConstraints::FreezePositionX,
                                                      {0, 1, 1},
                                                      false}));

TEST_F(MotionTest, FreezingAFallingBodyStopsItWhereItIs) {
    GameObject* wreck = boxObject("Wreck", {0, 40, 0}, {1, 1, 1});
    Rigidbody* rb = body(wreck);
    // 30 steps are 0.6 s, which gives a speed of about 5.9.
    steps(30);
    ASSERT_LT(rb->velocity().y, -5.0f);
    rb->constraints = RigidbodyConstraints::FreezeAll;
    // Read before another step runs: the freeze must hold from the very next step, which would
    // otherwise drop the wreck about 0.12 further.
    const Vec3 held = wreck->transform().position();
    steps(30);
    EXPECT_EQ(wreck->transform().position(), held);
    EXPECT_EQ(rb->velocity(), Vec3(0));
}

}  // namespace
}  // namespace sky::test
