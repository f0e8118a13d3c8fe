/*
 * Plays Animator states on two layers and checks the pose and the state each layer reports. play()
 * takes a state, a layer and a normalised time from 0 to 1 over the clip, and poses at once. The
 * first frame after it holds that pose, and time runs from the second. Expected values after
 * play() therefore count one frame less than was run, which is also what lets a script pick a pose
 * every frame without drift.
 */
#include "tests/engine/anim/AnimFixture.h"

namespace sky::test {
namespace {

// Two layers: "gears" turns the arm about x through 90° over 2 s; "doors" lifts the rig's "Door"
// 0 → 1 over 1 s; layer 0 also has a looping "idle" state.
class AnimatorTest : public AnimTest {
  protected:
    // The base SetUp comes first, as it starts the run, registers the types and makes the rig that
    // Door and the Animator are attached to. The component is already active when the layers
    // arrive, so setLayers() has to enter the default states itself.
    void SetUp() override {
        AnimTest::SetUp();
        door = GameObject::create("Door");
        door->transform().setParent(&rig->transform(), false);
        animator = rig->addComponent<Animator>();
        std::vector<AnimatorLayer> layers(2);
        DecodeContext ctx;
        ASSERT_EQ(decodeValue(Json::parse(R"({"name": "Gears", "defaultState": "idle", "states": [
            {"name": "gears", "clip": {"name": "gears", "length": 2, "tracks": [
                {"path": "Arm", "property": "localEuler", "keys": [[0, [0, 0, 0]], [2, [90, 0, 0]]]}]}},
            {"name": "idle", "clip": {"name": "idle", "length": 1, "wrap": "Loop", "tracks": [
                {"path": "Arm", "property": "localPosition",
                 "keys": [[0, [0, 0, 0]], [1, [10, 0, 0]]]}]}}]})"),
                              layers[0], ctx),
                  "");
        ASSERT_EQ(decodeValue(Json::parse(R"({"name": "Doors", "states": [
            {"name": "doors", "speed": 0.5, "clip": {"name": "doors", "length": 1, "tracks": [
                {"path": "Door", "property": "localPosition",
                 "keys": [[0, [0, 0, 0]], [1, [0, 1, 0]]]}]}}]})"),
                              layers[1], ctx),
                  "");
        animator->setLayers(std::move(layers));
    }

    float armPitch() const { return arm->transform().localEulerAngles().x; }
    float doorY() const { return door->transform().localPosition().y; }

    GameObject* door = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, StateAtHalfPosesTheMiddleAtOnceAndForTheWholeFrame) {
    ASSERT_TRUE(animator->play("gears", 0, 0.5f));
    // No frame has run yet, so this pose comes from play() itself: half of 90°.
    EXPECT_NEAR(armPitch(), 45.0f, 1e-3f);
    const AnimatorStateInfo info = animator->getCurrentState(0);
    EXPECT_EQ(info.name, "gears");
    EXPECT_FLOAT_EQ(info.normalizedTime, 0.5f);

    Runtime::frame(kDt);
    EXPECT_NEAR(armPitch(), 45.0f, 1e-3f);
    // The second frame is the first to advance. One frame is kDt / 2 of the two-second clip, so it
    // adds 90 × kDt / 2 degrees.
    Runtime::frame(kDt);
    EXPECT_NEAR(armPitch(), 45.0f + 90.0f * kDt / 2, 1e-3f) << "time runs on from the next frame";
}

TEST_F(AnimatorTest, LayersPlayTheirOwnStates) {
    animator->play("doors", 1, 0.25f);
    animator->play("gears", 0, 0);
    // 32 frames run but only 31 advance, about 0.484 s. The door gets 0.25 + 0.5 × 0.484, about
    // 0.49, and the arm, at 45° a second, about 21.8°.
    run(0.5f);
    EXPECT_NEAR(doorY(), 0.25f + 0.5f * (0.5f - kDt), 1e-4f) << "the doors state runs at half speed";
    EXPECT_NEAR(armPitch(), 45.0f * (0.5f - kDt), 1e-3f);
    EXPECT_EQ(animator->getCurrentState(1).name, "doors");
    EXPECT_EQ(animator->getCurrentState(0).name, "gears");
}

TEST_F(AnimatorTest, EnablingEntersEachLayersDefaultState) {
    EXPECT_EQ(animator->getCurrentState(0).name, "idle");
    EXPECT_EQ(animator->getCurrentState(1).name, "doors") << "no default named: the first state";
    // All 16 frames count here, since the default state was not started through play() and has no
    // held first frame.
    run(0.25f);
    EXPECT_NEAR(armX(), 2.5f, 1e-4f);

    animator->play("gears", 0, 0.9f);
    animator->setEnabled(false);
    run(0.5f);
    EXPECT_NEAR(armPitch(), 81.0f, 1e-3f) << "a disabled Animator leaves the pose alone";
    // Enabling does not take up the old state again: gears is dropped and idle starts from 0.
    animator->setEnabled(true);
    EXPECT_EQ(animator->getCurrentState(0).name, "idle");
    EXPECT_FLOAT_EQ(animator->getCurrentState(0).normalizedTime, 0.0f);
}

TEST_F(AnimatorTest, OnceStateHoldsItsEndAndLoopStateWraps) {
    animator->play("gears", 0, 0.75f);
    // Gears starts at 1.5 of its 2 s, so it reaches the end after half a second and holds there
    // instead of running past 1.
    run(2.0f);
    EXPECT_FLOAT_EQ(animator->getCurrentState(0).normalizedTime, 1.0f);
    EXPECT_NEAR(armPitch(), 90.0f, 1e-3f);

    // A start time above 1 is wrapped by a looping clip: 1.5 becomes 0.5, posed at once as x = 5.
    animator->play("idle", 0, 1.5f);
    EXPECT_FLOAT_EQ(animator->getCurrentState(0).normalizedTime, 0.5f);
    EXPECT_NEAR(armX(), 5.0f, 1e-4f);
}

TEST_F(AnimatorTest, SpeedScalesEveryStateAndZeroFreezes) {
    animator->play("gears", 0, 0);
    animator->setSpeed(2);
    run(0.5f);
    // The clip is 2 s long, so at speed 2 each second that advances is one whole clip length.
    EXPECT_NEAR(animator->getCurrentState(0).normalizedTime, (0.5f - kDt), 1e-4f);
    animator->setSpeed(0);
    run(0.5f);
    EXPECT_NEAR(animator->getCurrentState(0).normalizedTime, (0.5f - kDt), 1e-4f);
}

// Picks a pose every frame, the way model controllers drive gears and doors from a field.
struct PoseEveryFrame : Behaviour {
    Ref<Animator> animator;
    float gears = 0.3f;
    void update() override { animator->play("gears", 0, gears); }
};

TEST_F(AnimatorTest, APosePickedEveryFrameDoesNotDrift) {
    if (!TypeRegistry::has<PoseEveryFrame>()) TypeRegistry::add<PoseEveryFrame>("AnimPoseEveryFrame");
    auto* driver = rig->addComponent<PoseEveryFrame>();
    driver->animator = animator;
    // Each update starts gears again at 0.3, and the held frame keeps it at 27°. If the frame of
    // play() advanced as well, the arm would stand at about 27.7°.
    run(1.0f);
    EXPECT_NEAR(armPitch(), 27.0f, 1e-3f);
    driver->gears = 1;
    run(0.1f);
    EXPECT_NEAR(armPitch(), 90.0f, 1e-3f);
}

TEST_F(AnimatorTest, UnknownStatesAndLayersAreErrors) {
    EXPECT_FALSE(animator->play("flaps", 0, 0));
    EXPECT_TRUE(Log::containsError("\"flaps\""));
    EXPECT_FALSE(animator->play("gears", 6, 0));
    EXPECT_TRUE(Log::containsError("no layer 6"));
    // The state exists, but on layer 1, and the search stays within the layer asked for.
    EXPECT_FALSE(animator->play("doors", 0, 0)) << "states belong to their layer";
    // None of the refused calls disturbed the state that was already playing.
    EXPECT_EQ(animator->getCurrentState(0).name, "idle");
    EXPECT_EQ(animator->getCurrentState(7).name, "");
    EXPECT_TRUE(animator->callMethod("Play", Arg::ofText("gears")));
    EXPECT_EQ(animator->getCurrentState(0).name, "gears");
}

}  // namespace
}  // namespace sky::test
