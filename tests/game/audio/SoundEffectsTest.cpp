// The one-shot effects of the sound manager, called by name as the rest of the game calls them.
#include <set>

#include "tests/game/audio/SoundFixture.h"

namespace sky::test {
namespace {

// No real volume is negative, so −1 can mark the row whose volume is checked against a range
// instead of one value.
constexpr float kDrawn = -1;  // volume drawn per call in 0.2 … 0.3

// One row ties a method name to the clip it must play. The fixture names each clip after its
// field, so a method wired to the wrong field shows up as a wrong clip name.
struct Effect {
    const char* method;
    const char* clip;
    float volume;
};

// The 23 rows cover each clip field of effectClips() once, so a new effect needs an entry in both
// tables.
const Effect kEffects[] = {
    {"PlayButtonSound", "buttonClickSound", 1},
    {"PlayCrashSound", "explosionSound", 1},
    {"PlaysplashSound", "splashSound", 1},
    {"PlayCollectSound", "collectSound", 1},
    {"PlayStarSound", "star_Sound", 1},
    {"PlayWelldoneSound", "Welldone", 1},
    {"PlayFailedSound", "mission_failed", 1},
    {"PlayCompleteSound", "mission_complete", 1},
    {"PlayGearInSound", "landing_in", 1},
    {"PlayGearOutSound", "landing_out", 1},
    {"PlayFollowRouteSound", "follow_route_line", 1},
    {"PlayOutOfRouteSound", "out_of_route", 1},
    {"PlayPassThroughSound", "pass_through_squares", 1},
    {"PlayIncreaseSpeedSound", "increase_speed", 1},
    {"PlaySlowSpeedSound", "slow_speed_down", 1},
    {"PlayLandedSuccessfullySound", "LandedSuccessfully", 1},
    {"PlayBrakeSound", "brake", 0.7f},
    {"PlayLovely_seaside_Sound", "lovely_seaside", 1},
    {"PlayDont_WorrySound", "dont_worry", 1},
    {"PlayO_myGoshSound", "oh_my_gosh", 1},
    {"PlayThe_Engine_blownSound", "the_engine_is_almost_to_blow", 1},
    {"play_thunder", "thunder_audio", 1},
    {"play_Typing_Sound1", "typing_Sound", kDrawn},
};

using SoundEffectsTest = SoundTest;

TEST_F(SoundEffectsTest, EachEffectPlaysItsOwnClipOnceAtTheCameraWithItsVolume) {
    // No frame runs in this test, so the delayed start of the loops never comes due and the
    // recorder holds effects only.
    buildScene();
    for (const Effect& e : kEffects) {
        SCOPED_TRACE(e.method);
        recorder->clear();
        // Calling by name also checks the registration; a direct call would pass even if the
        // method were not registered.
        ASSERT_TRUE(manager->callMethod(e.method)) << "not callable by name";
        ASSERT_EQ(recorder->voices().size(), 1u);
        const RecordedVoice& voice = recorder->voices()[0];
        EXPECT_EQ(voice.clip, e.clip);
        EXPECT_TRUE(voice.settings.spatial);
        EXPECT_FALSE(voice.settings.loop);
        // The rig stands at (10, 0, 0) and the camera at (0, 2, -5) within it, which gives (10, 2,
        // -5) in the world. Using the camera's local position by mistake would be 10 units off.
        EXPECT_NEAR(glm::distance(voice.settings.position, Vec3(10, 2, -5)), 0.0f, 1e-5f);
        if (e.volume == kDrawn) {
            EXPECT_GE(voice.settings.volume, 0.2f);
            EXPECT_LE(voice.settings.volume, 0.3f);
        } else {
            EXPECT_FLOAT_EQ(voice.settings.volume, e.volume);
        }
    }
}

TEST_F(SoundEffectsTest, EffectsSoundOnlyWhileTheEffectSwitchIsExactlyOne) {
    struct Switches {
        int soundEffects;
        int background;
        bool heard;
    };
    const Switches cases[] = {
        {1, 1, true},  {1, 0, true},  // music off does not silence effects
        {0, 1, false}, {2, 1, false}, {-1, 1, false}, {100, 0, false},
    };
    for (const Switches& c : cases) {
        SCOPED_TRACE("soundEffects " + std::to_string(c.soundEffects) + ", background " +
                     std::to_string(c.background));
        freshRun();
        buildScene();
        // Set after the scene is built, because creating the manager may load the music switch
        // from the store.
        MyAudioSettings::soundEffects = c.soundEffects;
        MyAudioSettings::background = c.background;
        recorder->clear();
        // The second row leaves the thunder message in the log, and the third expects none, so the
        // log is emptied for each row.
        Log::clear();
        for (const Effect& e : kEffects) manager->callMethod(e.method);
        manager->PlayClipAtPoint(manager->brake, {1, 2, 3}, 1);
        // With effects on, the 23 table rows and the direct call make 24 voices; with any other
        // switch value there must be none.
        EXPECT_EQ(recorder->voices().size(), c.heard ? std::size(kEffects) + 1 : 0u);
        EXPECT_EQ(Log::contains("engine blown"), c.heard);
    }
}

TEST_F(SoundEffectsTest, EffectWithoutItsClipOrCameraIsSkipped) {
    buildScene();
    // Each table entry holds a pointer to a member, so this empties every effect clip on this
    // manager without naming the fields again.
    for (const auto& [name, member] : effectClips()) manager->*member = nullptr;
    for (const Effect& e : kEffects) manager->callMethod(e.method);
    EXPECT_TRUE(recorder->voices().empty());
    EXPECT_TRUE(Log::contains("engine blown")) << "thunder logs with effects on, clip or not";
    EXPECT_EQ(Log::errorCount(), 0u);

    freshRun();
    buildScene();
    Runtime::destroy(camera);
    // The destroyed object goes with the next frame. One frame is 1/64 s, well short of the 0.1 s
    // start delay, so no loop adds a voice to the count below.
    frame();
    ASSERT_FALSE(manager->main_camera) << "the camera went with its object";
    for (const Effect& e : kEffects) manager->callMethod(e.method);
    // A reference that was cleared is a second case beside one whose target was destroyed; both
    // must skip the effect.
    manager->main_camera = nullptr;
    for (const Effect& e : kEffects) manager->callMethod(e.method);
    EXPECT_TRUE(recorder->voices().empty());
}

TEST_F(SoundEffectsTest, OneShotStaysWhereItStartedAndIsReleasedWhenItEnds) {
    buildScene();
    manager->PlayCrashSound();  // 0.5 s
    ASSERT_NE(GameObject::find("One shot audio"), nullptr);
    // The effect's position was taken when it started, so moving the camera now must not move the
    // voice.
    camera->transform().setPosition({-40, 0, 0});
    manager->flySound_Pause();  // pausing the loops does not cut an effect short
    manager->PauseBgMusic();
    // 16 frames of 1/64 s are 0.25 s, half of the 0.5 s clip, so it must still be sounding.
    frames(16);
    const RecordedVoice* crash = recorder->lastOf("explosionSound");
    ASSERT_NE(crash, nullptr);
    EXPECT_FALSE(crash->stopped);
    EXPECT_FALSE(crash->settings.paused);
    EXPECT_NEAR(glm::distance(crash->settings.position, Vec3(10, 2, -5)), 0.0f, 1e-5f);
    // Now 40 frames or 0.625 s have passed, which is beyond the clip's end; both the voice and its
    // helper object must be gone.
    frames(24);
    EXPECT_TRUE(recorder->lastOf("explosionSound")->stopped);
    EXPECT_EQ(GameObject::find("One shot audio"), nullptr);
}

TEST_F(SoundEffectsTest, TypingVolumeIsDrawnAnewForEachLetter) {
    buildScene();
    std::set<float> volumes;
    for (int i = 0; i < 40; ++i) manager->play_Typing_Sound1();
    for (const RecordedVoice& v : recorder->voices()) {
        EXPECT_GE(v.settings.volume, 0.2f);
        EXPECT_LE(v.settings.volume, 0.3f);
        volumes.insert(v.settings.volume);
    }
    EXPECT_EQ(recorder->voices().size(), 40u);
    // The bound leaves room for equal draws among the 40 but fails if one volume is drawn once and
    // reused.
    EXPECT_GT(volumes.size(), 20u);
}

TEST_F(SoundEffectsTest, ClipAtPointNeedsOnlyTheSwitchAndAClip) {
    buildScene();
    // Without a camera the position can only come from the caller's argument.
    manager->main_camera = nullptr;
    manager->PlayClipAtPoint(manager->collectSound, {1, 2, 3}, 0.4f);
    manager->PlayClipAtPoint(nullptr, {1, 2, 3}, 1);
    // Two calls but one voice: the call without a clip adds nothing.
    ASSERT_EQ(recorder->voices().size(), 1u);
    EXPECT_EQ(recorder->voices()[0].clip, "collectSound");
    EXPECT_FLOAT_EQ(recorder->voices()[0].settings.volume, 0.4f);
    EXPECT_NEAR(glm::distance(recorder->voices()[0].settings.position, Vec3(1, 2, 3)), 0.0f, 1e-6f);
}

// Plays on a given source: the class-wide PlayEffect and its twin PlayOneShot.
TEST_F(SoundEffectsTest, EffectOnASourceLoopsItsOwnClipOrPlaysOnce) {
    using Play = void (*)(AudioSource*, const AudioClipRef&, float, bool);
    struct Case {
        const char* what;
        int soundEffects;
        bool passClip;
        bool sourceHasClip;
        bool loop;
        const char* expectOneShot;  // clip heard once, or nullptr
        bool expectOwnPlaying;
    };
    const Case cases[] = {
        {"loop starts the own clip", 1, true, true, true, nullptr, true},
        {"loop ignores the given clip", 1, true, false, true, nullptr, false},
        {"once plays the given clip", 1, true, true, false, "given", false},
        {"once falls back to the own clip", 1, false, true, false, "own", false},
        {"once with no clip at all", 1, false, false, false, nullptr, false},
        {"switch off", 0, true, true, false, nullptr, false},
        {"switch off, loop", 0, true, true, true, nullptr, false},
        {"switch at 2", 2, true, true, true, nullptr, false},
    };
    // Both functions share one signature, so the same table runs against each and they must agree
    // in every row.
    for (Play play : {Play(&PlaySound::PlayEffect), Play(&PlaySound::PlayOneShot)}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(play == &PlaySound::PlayEffect ? "PlayEffect: " : "PlayOneShot: ") +
                         c.what);
            freshRun();
            recorder->clear();
            MyAudioSettings::soundEffects = c.soundEffects;
            // The source's clip is called "own" and the passed one "given", so the recorder can
            // tell which was played. The source is idle until the call.
            AudioSource* s = source("own", false);
            if (!c.sourceHasClip) s->clip = nullptr;
            play(s, c.passClip ? clip("given") : nullptr, 0.6f, c.loop);
            EXPECT_EQ(s->isPlaying(), c.expectOwnPlaying);
            const std::size_t oneShots = c.expectOneShot ? 1 : 0;
            // A started loop counts as one voice and a one-shot as one voice. No row expects both,
            // so the total is 1 or 0.
            EXPECT_EQ(recorder->voices().size(), oneShots + (c.expectOwnPlaying ? 1 : 0));
            if (c.expectOneShot) {
                const RecordedVoice* once = recorder->lastOf(c.expectOneShot);
                ASSERT_NE(once, nullptr);
                EXPECT_FLOAT_EQ(once->settings.volume, 0.6f);
                EXPECT_FALSE(s->isPlaying()) << "a one-shot is not the source's own clip";
            }
            play(nullptr, clip("given"), 1, c.loop);  // no source: nothing, and no crash
        }
    }
}

}  // namespace
}  // namespace sky::test
