/*
 * Plays clips whose tracks drive something other than a plain position slide and checks how each
 * kind turns its keys into values. Flags step at their keys, numbers are interpolated, Euler
 * angles and rotations go between the same keys in different ways, and a registered setter
 * receives the finished values. Setters are registered by name and outlast the test that adds
 * them, so they must not keep references to a test's locals.
 */
#include <vector>

#include "tests/engine/anim/AnimFixture.h"

namespace sky::test {
namespace {

TEST_F(AnimTest, ActiveFlagTrackStepsAChildOffAndOn) {
    Animation* a = animation({clip(R"({"name": "Blink", "length": 1, "tracks": [
        {"path": "Arm", "property": "active", "keys": [[0, true], [0.5, false], [1, true]]}]})")});
    a->play("Blink");
    run(0.25f);
    EXPECT_TRUE(arm->activeSelf());
    run(0.25f);
    EXPECT_FALSE(arm->activeSelf()) << "the flag changes at its key, not half-way";
    EXPECT_FALSE(arm->activeInHierarchy());
    // 0.45 s rounds to 29 frames, which puts the clip at about 0.95, just short of the key that
    // shows the arm again.
    run(0.45f);
    EXPECT_FALSE(arm->activeSelf());
    // Six more frames pass the end at 1. The last key has to be applied before the clip stops, or
    // the arm would stay hidden.
    run(0.1f);
    EXPECT_TRUE(arm->activeSelf());
    EXPECT_FALSE(a->isPlaying());
}

// The flag switches off the object that carries the player. The time stays at 0.5, where that
// happened, and the player leaves the service, so a later key in such a clip could not bring the
// object back.
TEST_F(AnimTest, AClipThatHidesItsOwnObjectStopsAdvancing) {
    Animation* a = animation({clip(R"({"name": "Hide", "length": 1, "tracks": [
        {"property": "active", "keys": [[0, true], [0.5, false]]},
        {"path": "Arm", "property": "localPosition", "keys": [[0, [0, 0, 0]], [1, [10, 0, 0]]]}]})")});
    a->play("Hide");
    run(0.75f);
    EXPECT_FALSE(rig->activeSelf());
    EXPECT_NEAR(a->time("Hide"), 0.5f, 1e-5f);
    EXPECT_EQ(AnimationService::instance().playerCount(), 0u);
}

struct Received {
    std::string target;
    std::vector<float> values;
    int calls = 0;
};
// Kept outside the test because the setter stays registered after the test ends; a local captured
// by reference would be gone by then.
Received received;

TEST_F(AnimTest, GenericPropertySetterReceivesTheInterpolatedValues) {
    ASSERT_TRUE(AnimationProperties::registerSetter(
        "testTint",
        [](GameObject& go, const float* v, int count) {
            received.target = go.name();
            received.values.assign(v, v + count);
            ++received.calls;
        },
        4));
    received = {};
    Animation* a = animation({clip(R"({"name": "Fade", "length": 2, "tracks": [
        {"path": "Arm", "property": "testTint", "keys": [[0, [0, 0, 0, 1]], [2, [1, 0.5, 0, 0]]]}]})")});
    // A quarter of the two seconds is played, so each value is a quarter of the way to its second
    // key: 0 to 0.5 gives 0.125, and 1 to 0 gives 0.75.
    a->play("Fade");
    run(0.5f);
    EXPECT_EQ(received.target, "Arm");
    ASSERT_EQ(received.values.size(), 4u);
    EXPECT_NEAR(received.values[0], 0.25f, 1e-5f);
    EXPECT_NEAR(received.values[1], 0.125f, 1e-5f);
    EXPECT_NEAR(received.values[2], 0.0f, 1e-5f);
    EXPECT_NEAR(received.values[3], 0.75f, 1e-5f);
    // 0.5 s is 32 frames, with one call for each; play() adds none of its own.
    EXPECT_EQ(received.calls, 32);
}

TEST_F(AnimTest, SetterRegistrationRefusesBuiltInNamesAndKeepsIdsWhenReplaced) {
    EXPECT_FALSE(AnimationProperties::registerSetter("localPosition", [](GameObject&, const float*, int) {}));
    EXPECT_TRUE(Log::containsError("localPosition"));
    EXPECT_FALSE(AnimationProperties::registerSetter("testEmpty", nullptr));
    EXPECT_FALSE(AnimationProperties::registerSetter(
        "testTooMany", [](GameObject&, const float*, int) {}, 17));

    ASSERT_TRUE(AnimationProperties::registerSetter(
        "testSlider", [](GameObject&, const float*, int) {}, 1));
    // Replacing a setter keeps its id, so an id looked up earlier reaches the new function, as the
    // apply() call below shows.
    const int id = AnimationProperties::find("testSlider");
    // The second setter holds a reference to this local, so it has to be replaced before the test
    // returns.
    int hits = 0;
    ASSERT_TRUE(AnimationProperties::registerSetter(
        "testSlider", [&hits](GameObject&, const float*, int) { ++hits; }, 1));
    EXPECT_EQ(AnimationProperties::find("testSlider"), id);
    const float v = 0.5f;
    AnimationProperties::apply(id, *rig, &v, 1);
    EXPECT_EQ(hits, 1);
    AnimationProperties::registerSetter(
        "testSlider", [](GameObject&, const float*, int) {}, 1);  // drop `hits`
}

TEST_F(AnimTest, EulerTracksTurnThroughTheirAnglesAndRotationTracksTakeTheShortWay) {
    rig->addComponent<Animation>()->setClips({clip(R"({"name": "Spin", "length": 1, "tracks": [
        {"path": "Arm", "property": "localEuler", "keys": [[0, [0, 0, 0]], [1, [0, 270, 0]]]}]})")});
    rig->getComponent<Animation>()->play("Spin");
    // Euler keys are interpolated as plain numbers, so half of 270° is 135°, reached the long way
    // round.
    run(0.5f);
    EXPECT_NEAR(arm->transform().localEulerAngles().y, 135.0f, 1e-3f);

    GameObject* other = GameObject::create("Other");
    GameObject* head = GameObject::create("Head");
    head->transform().setParent(&other->transform(), false);
    auto* turn = other->addComponent<Animation>();
    turn->setClips({clip(R"({"name": "Turn", "length": 1, "tracks": [
        {"path": "Head", "property": "localRotation", "keys": [[0, [0, 0, 0]], [1, [0, 270, 0]]]}]})")});
    turn->play("Turn");
    // The same keys as a rotation turn -90° instead, and half of that is -45°, which reads back as
    // 315°.
    run(0.5f);
    EXPECT_NEAR(head->transform().localEulerAngles().y, 315.0f, 1e-3f) << "270° is −90° the short way";
}

TEST_F(AnimTest, KeysHoldOutsideTheirRangeAndSharedTimesJump) {
    Animation* a = animation({clip(R"({"name": "Step", "length": 2, "tracks": [
        {"path": "Arm", "property": "localPosition",
         "keys": [[0.5, [1, 0, 0]], [1, [2, 0, 0]], [1, [8, 0, 0]], [1.5, [9, 0, 0]]]}]})")});
    // At speed 0 the clip stays where setTime() puts it, so sample() can pose any moment without
    // running frames.
    a->setSpeed("Step", 0);
    const struct {
        float time;
        // Before the first key and after the last one their values hold: 1 up to 0.5, and 9 from
        // 1.5 on. Two keys share time 1, and the later one counts at that moment: 0.75 lies
        // between 1 and 2 and gives 1.5, time 1 gives 8, and 1.25 lies between 8 and 9 and gives
        // 8.5.
        float x;
    } cases[] = {{0, 1}, {0.25f, 1}, {0.75f, 1.5f}, {1, 8}, {1.25f, 8.5f}, {2, 9}};
    a->play("Step");
    for (const auto& c : cases) {
        a->setTime("Step", c.time);
        a->sample();
        EXPECT_NEAR(armX(), c.x, 1e-5f) << "at " << c.time;
    }
}

}  // namespace
}  // namespace sky::test
