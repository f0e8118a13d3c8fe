/*
 * Runs Animation clips frame by frame and checks the clip time, the playing flag and the pose that
 * come out. Clips made by slide() move the arm ten units per second of clip time, so the arm's x
 * also tells which time was posed. Speed and time are set before play(), which goes on from the
 * time it finds unless the clip has finished. Frames of 1/64 s add up without rounding, which lets
 * the tests look at the very frame on which a clip ends.
 */
#include "tests/engine/anim/AnimFixture.h"

namespace sky::test {
namespace {

TEST_F(AnimTest, OnceClipPosesItsEndAndStops) {
    Animation* a = animation({slide("Open")});
    ASSERT_TRUE(a->play("Open"));

    run(0.5f);
    EXPECT_TRUE(a->isPlaying("Open"));
    EXPECT_NEAR(armX(), 5.0f, 1e-4f);
    EXPECT_NEAR(a->normalizedTime("Open"), 0.5f, 1e-5f);

    // This brings the total to 1.25 s on a clip of one second. The time stops at 1 instead of
    // overshooting, and the end pose is still applied on the frame that stops the clip, so x is
    // exactly 10.
    run(0.75f);
    EXPECT_FALSE(a->isPlaying("Open"));
    EXPECT_FALSE(a->isPlaying());
    EXPECT_FLOAT_EQ(a->time("Open"), 1.0f);
    EXPECT_FLOAT_EQ(armX(), 10.0f);

    // Stopped clips no longer pose: something else may move the arm now.
    arm->transform().setLocalPosition({3, 0, 0});
    run(0.25f);
    EXPECT_FLOAT_EQ(armX(), 3.0f);
}

// One row of the wrap table: the clip starts at startTime, runs for elapsed seconds at speed, and
// must then show expectedTime. That is the time inside the clip after wrapping, not the total that
// has run.
struct WrapCase {
    const char* wrap;
    float speed;
    float startTime;
    float elapsed;
    float expectedTime;
    bool stillPlaying;
};

class WrapModeTest : public AnimTest, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(WrapModeTest, TimeAndPoseAfterRunning) {
    const WrapCase& c = GetParam();
    Animation* a = animation({slide("Swing", c.wrap)});
    a->setSpeed("Swing", c.speed);
    // Set before play(), which keeps it: a start at 0.5 is really played from there.
    a->setTime("Swing", c.startTime);
    a->play("Swing");
    run(c.elapsed);
    EXPECT_NEAR(a->time("Swing"), c.expectedTime, 1e-4f);
    // Ties the pose to the wrapped time, so a time that reads right while the arm is posed from
    // another one fails.
    EXPECT_NEAR(armX(), 10 * c.expectedTime, 1e-3f);
    EXPECT_EQ(a->isPlaying("Swing"), c.stillPlaying);
}

// Loop keeps the remainder: 3.5 s gives 0.5, and 0.25 s backwards from 0 gives 0.75. PingPong
// folds back at both ends: 1.25 gives 0.75, 2.25 gives 0.25, and 0.5 - 0.75 = -0.25 gives 0.25.
// ClampForever stops at an end, as 1 - 2 × 0.75 = -0.5 becomes 0, yet still counts as playing,
// unlike Once. At speed 50 a frame covers about 0.78 s, so the second frame jumps past the end and
// must still land on 1.
INSTANTIATE_TEST_SUITE_P(
    Wraps, WrapModeTest,
    ::testing::Values(
        WrapCase{"Once", 1, 0, 1.25f, 1.0f, false}, WrapCase{"Loop", 1, 0, 1.25f, 0.25f, true},
        WrapCase{"Loop", 1, 0, 3.5f, 0.5f, true}, WrapCase{"Loop", -1, 0, 0.25f, 0.75f, true},
        WrapCase{"PingPong", 1, 0, 1.25f, 0.75f, true}, WrapCase{"PingPong", 1, 0, 2.25f, 0.25f, true},
        WrapCase{"PingPong", -1, 0.5f, 0.75f, 0.25f, true}, WrapCase{"ClampForever", 1, 0, 1.25f, 1.0f, true},
        WrapCase{"ClampForever", -2, 1, 0.75f, 0.0f, true}, WrapCase{"Once", 2, 0, 0.25f, 0.5f, true},
        WrapCase{"Once", 50, 0, 3 * AnimTest::kDt, 1.0f, false}),
    [](const ::testing::TestParamInfo<WrapCase>& info) {
        // Test names must be unique within the suite, so every input goes into the name. The
        // numbers are cut to whole ones: three frames, 0.046875 s, read as 46ms.
        const WrapCase& c = info.param;
        std::string name = std::string(c.wrap) + "_speed" + std::to_string(int(c.speed)) + "_from" +
                           std::to_string(int(c.startTime * 100)) + "_for" +
                           std::to_string(int(c.elapsed * 1000)) + "ms";
        // googletest takes only letters, digits and underscores in these names, so the minus of a
        // negative speed becomes an m.
        for (char& ch : name)
            if (ch == '-') ch = 'm';
        return name;
    });

TEST_F(AnimTest, BackwardsFromTheEndReachesTheStartAfterTheClipsLength) {
    Animation* a = animation({slide("Close")});
    a->setSpeed("Close", -1);
    a->setTime("Close", a->length("Close"));
    a->play("Close");

    // 63 of the 64 frames: one frame of clip time is left, so x is 10/64, about 0.16, and the clip
    // still plays.
    run(1.0f - kDt);
    EXPECT_TRUE(a->isPlaying("Close"));
    EXPECT_NEAR(armX(), 10 * kDt, 1e-3f);

    // The last frame lands on 0 exactly, and the clip has to stop on that frame, not on the one
    // after.
    run(kDt);
    EXPECT_FALSE(a->isPlaying("Close"));
    EXPECT_FLOAT_EQ(a->time("Close"), 0.0f);
    EXPECT_FLOAT_EQ(armX(), 0.0f);
}

// Content schedules the next step a clip's length after playing it backwards (camera views, menu
// panels); the clip must be back at its start by then, whatever the frame rate.
struct ReverseProbe : Behaviour {
    Ref<Animation> anim;
    // wasPlaying and armXAtCheck start at values the test refuses, so only a real reading can
    // pass.
    bool checked = false;
    bool wasPlaying = true;
    float armXAtCheck = -1;

    // The call is scheduled in the same hook that starts the clip, so both count from the same
    // moment. invoke() finds check by its name, which is why the test registers the method.
    void start() override {
        anim->setSpeed("Close", -1);
        anim->setTime("Close", anim->length("Close"));
        anim->play("Close");
        invoke("check", anim->length("Close"));
    }
    void check() {
        checked = true;
        wasPlaying = anim->isPlaying("Close");
        // Read inside the call, because a clip that finished a frame late would look right once
        // the run is over.
        armXAtCheck = gameObject().transform().find("Arm")->localPosition().x;
    }
};

class ReverseTimingTest : public AnimTest, public ::testing::WithParamInterface<float> {};

TEST_P(ReverseTimingTest, ACallScheduledForTheClipsLengthFindsItAtItsStart) {
    // The test body runs once for each frame time, and the guard keeps later runs in the same
    // process from adding the type twice.
    if (!TypeRegistry::has<ReverseProbe>())
        TypeRegistry::add<ReverseProbe>("AnimReverseProbe").method("check", &ReverseProbe::check);
    Animation* a = animation({clip(R"({"name": "Close", "length": 2.5, "tracks": [{"path": "Arm",
        "property": "localPosition", "keys": [[0, [0, 0, 0]], [2.5, [25, 0, 0]]]}]})")});
    auto* probe = rig->addComponent<ReverseProbe>();
    probe->anim = a;

    // Half a second more than the clip's 2.5 s, so the scheduled call has come at every frame
    // time.
    run(3.0f, GetParam());
    ASSERT_TRUE(probe->checked);
    EXPECT_FALSE(probe->wasPlaying);
    EXPECT_FLOAT_EQ(probe->armXAtCheck, 0.0f);
}

// At 0.013 s the clip's 2.5 s take about 192.3 frames, so its end falls between two frames. At
// 1/64 s they are exactly 160 frames, and the 1/60 and 1/30 steps cannot be held exactly in a
// float, so their sums may round to either side of the end.
INSTANTIATE_TEST_SUITE_P(FrameTimes, ReverseTimingTest,
                         ::testing::Values(1.0f / 60, 1.0f / 30, 0.013f, 1.0f / 64));

TEST_F(AnimTest, PlayStopsEveryOtherClipWhereItIs) {
    Animation* a = animation({slide("Open"), slide("Blink", "Loop"), clip(R"({"name": "Lift", "length": 1,
        "tracks": [{"path": "Arm", "property": "localScale", "keys": [[0, [1, 1, 1]], [1, [3, 3, 3]]]}]})")});
    a->play("Open");
    run(0.5f);
    a->play("Blink");
    EXPECT_FALSE(a->isPlaying("Open"));
    EXPECT_TRUE(a->isPlaying("Blink"));
    EXPECT_NEAR(a->time("Open"), 0.5f, 1e-5f);

    // No frame ran since Blink started, so Blink never posed the arm. The x of 5 checked below is
    // therefore still the one Open left behind.
    a->play("Lift");
    run(0.5f);
    EXPECT_FALSE(a->isPlaying("Blink"));
    EXPECT_TRUE(a->isPlaying("Lift"));
    EXPECT_NEAR(arm->transform().localScale().x, 2.0f, 1e-4f);
    EXPECT_NEAR(armX(), 5.0f, 1e-4f) << "a stopped clip keeps its last pose";
}

TEST_F(AnimTest, PlayingAPlayingClipGoesOnAndAFinishedOneStartsOver) {
    Animation* a = animation({slide("Open")});
    a->play("Open");
    run(0.5f);
    // Play on a clip that is still running changes nothing: its time stays at 0.5.
    a->play("Open");
    EXPECT_NEAR(a->time("Open"), 0.5f, 1e-5f);

    run(1.0f);
    ASSERT_FALSE(a->isPlaying("Open"));
    // The clip finished at 1, so playing it again starts from 0, and a quarter second brings x to
    // 2.5.
    a->play("Open");
    run(0.25f);
    EXPECT_NEAR(armX(), 2.5f, 1e-4f);

    // Backwards, a clip that finished at its start starts over from its end.
    a->setSpeed("Open", -1);
    // The clip stands at 0.25 here, so going backwards it reaches 0 and stops well within the
    // second.
    run(1.0f);
    ASSERT_FALSE(a->isPlaying("Open"));
    ASSERT_EQ(a->time("Open"), 0.0f);
    // Finished at 0 with a negative speed, the clip starts from 1, and 0.25 s later it is at 0.75.
    a->play("Open");
    run(0.25f);
    EXPECT_NEAR(armX(), 7.5f, 1e-4f);
}

TEST_F(AnimTest, IsPlayingTellsClipsApartAndUnknownNamesAreErrors) {
    Animation* a = animation({slide("Open"), slide("Close")});
    EXPECT_FALSE(a->isPlaying());
    a->play("Close");
    EXPECT_TRUE(a->isPlaying("Close"));
    EXPECT_FALSE(a->isPlaying("Open"));
    EXPECT_FALSE(a->isPlaying("Missing"));
    EXPECT_TRUE(a->isPlaying());
    // Asking about an unknown clip is a plain false and logs nothing; the calls below that try to
    // act on one do log.
    EXPECT_EQ(Log::errorCount(), 0u);

    EXPECT_FALSE(a->play("Missing"));
    EXPECT_TRUE(Log::containsError("Rig"));
    EXPECT_TRUE(Log::containsError("\"Missing\""));
    EXPECT_TRUE(a->isPlaying("Close")) << "a failed play stops nothing";
    EXPECT_FALSE(a->setSpeed("Nope", 2));
    EXPECT_FALSE(a->setTime("Nope", 0));
    // One error for each of the three refused calls: play, setSpeed and setTime.
    EXPECT_EQ(Log::errorCount(), 3u);
}

// A clip at speed zero counts as playing and goes on posing the time it was given, here 0.4 and so
// x = 4, without ever finishing.
TEST_F(AnimTest, SpeedZeroHoldsThePose) {
    Animation* a = animation({slide("Open")});
    a->setSpeed("Open", 0);
    a->setTime("Open", 0.4f);
    a->play("Open");
    run(2.0f);
    EXPECT_TRUE(a->isPlaying("Open"));
    EXPECT_FLOAT_EQ(a->time("Open"), 0.4f);
    EXPECT_NEAR(armX(), 4.0f, 1e-5f);
}

TEST_F(AnimTest, TimeScaleZeroFreezesPlaybackAndItResumesAfter) {
    Animation* a = animation({slide("Open")});
    a->play("Open");
    run(0.25f);
    Time::setTimeScale(0);
    run(1.0f);
    EXPECT_TRUE(a->isPlaying("Open"));
    EXPECT_NEAR(a->time("Open"), 0.25f, 1e-5f);
    EXPECT_NEAR(armX(), 2.5f, 1e-4f);

    Time::setTimeScale(0.5f);
    // Half a second of frames at half scale adds only 0.25 s of clip time, which takes it from
    // 0.25 to 0.5.
    run(0.5f);
    EXPECT_NEAR(a->time("Open"), 0.5f, 1e-5f);
}

TEST_F(AnimTest, InactiveObjectOrDisabledPlayerDoesNotAdvance) {
    Animation* a = animation({slide("Open")});
    a->play("Open");
    run(0.25f);
    rig->setActive(false);
    run(0.5f);
    EXPECT_NEAR(a->time("Open"), 0.25f, 1e-5f);
    // This player has no default clip, so being shown again does not start anything over: the clip
    // waits at 0.25 through both pauses and then goes on.
    rig->setActive(true);
    a->setEnabled(false);
    run(0.5f);
    EXPECT_NEAR(a->time("Open"), 0.25f, 1e-5f);
    a->setEnabled(true);
    run(0.25f);
    EXPECT_NEAR(a->time("Open"), 0.5f, 1e-5f);
    EXPECT_NEAR(armX(), 5.0f, 1e-4f);
}

TEST_F(AnimTest, DestroyedPlayersLeaveTheStep) {
    Animation* a = animation({slide("Open", "Loop")});
    a->play("Open");
    run(0.25f);
    EXPECT_EQ(AnimationService::instance().playerCount(), 1u);
    Runtime::destroy(rig);
    run(0.25f);
    EXPECT_EQ(AnimationService::instance().playerCount(), 0u);
    // A new run drops players whose objects went without hooks.
    GameObject* other = GameObject::create("Other");
    other->addComponent<Animation>();
    // The new run begins while Other still exists, so its player has to leave the service without
    // having been destroyed.
    Runtime::startApplication();
    run(0.1f);
    EXPECT_EQ(AnimationService::instance().playerCount(), 0u);
}

TEST_F(AnimTest, CallsByNameDriveTheDefaultAndNamedClips) {
    Animation* a = animation({slide("Open"), slide("Close")});
    a->defaultClip = "Close";
    ASSERT_TRUE(a->callMethod("Play", Arg::ofText("Open")));
    EXPECT_TRUE(a->isPlaying("Open"));
    ASSERT_TRUE(a->callMethod("Play", Arg::ofText("")));
    EXPECT_TRUE(a->isPlaying("Close"));
    run(0.5f);
    ASSERT_TRUE(a->callMethod("Stop"));
    EXPECT_FALSE(a->isPlaying());
    // Stop ends playback; Rewind is what takes the time back to 0, also for a clip that is not
    // playing.
    ASSERT_TRUE(a->callMethod("Rewind"));
    EXPECT_EQ(a->time("Close"), 0.0f);
}

TEST_F(AnimTest, PlayAutomaticallyStartsTheDefaultClipEachTimeItIsShown) {
    GameObject* panel = GameObject::create("Panel");
    // The panel is hidden while it is set up, so the clip list and the default clip are in place
    // before the first showing looks for them.
    panel->setActive(false);
    GameObject* child = GameObject::create("Arm");
    child->transform().setParent(&panel->transform(), false);
    auto* a = panel->addComponent<Animation>();
    a->setClips({slide("menu_anim")});
    a->defaultClip = "menu_anim";

    panel->setActive(true);
    run(0.5f);
    EXPECT_TRUE(a->isPlaying("menu_anim"));
    EXPECT_NEAR(child->transform().localPosition().x, 5.0f, 1e-4f);

    panel->setActive(false);
    panel->setActive(true);
    // No play() call is made here. Had the clip gone on from where it was hidden, its time would
    // now be 0.75.
    run(0.25f);
    EXPECT_NEAR(a->time("menu_anim"), 0.25f, 1e-5f) << "shown again, the clip starts over";

    a->defaultClip = "missing";
    panel->setActive(false);
    panel->setActive(true);
    EXPECT_TRUE(Log::containsError("default clip \"missing\""));
}

TEST_F(AnimTest, SampleAppliesThePoseAtOnce) {
    Animation* a = animation({slide("Open")});
    a->setTime("Open", 0.3f);
    a->play("Open");
    // Poses without running a frame, so x shows the 0.3 that was set and that play() left alone.
    a->sample();
    EXPECT_NEAR(armX(), 3.0f, 1e-5f);
}

TEST_F(AnimTest, ATrackWithoutItsObjectIsReportedOnceAndSkipped) {
    Animation* a = animation({clip(R"({"name": "Open", "length": 1, "tracks": [
        {"path": "Ghost", "property": "localPosition", "keys": [[0, [0, 0, 0]], [1, [1, 1, 1]]]},
        {"path": "Arm", "property": "localPosition", "keys": [[0, [0, 0, 0]], [1, [10, 0, 0]]]}]})")});
    a->play("Open");
    run(0.5f);
    // The clip was posed on 32 frames, but the lost object is reported once, not once a frame.
    EXPECT_EQ(Log::errorCount(), 1u);
    EXPECT_TRUE(Log::containsError("clip \"Open\" track 0 (\"Ghost\" localPosition)"));
    EXPECT_NEAR(armX(), 5.0f, 1e-4f);
}

}  // namespace
}  // namespace sky::test
