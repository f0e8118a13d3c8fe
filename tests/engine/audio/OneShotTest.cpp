/*
 * Checks sounds that are played once, either at a point in the world through a temporary object or
 * layered on an existing source. The tests step frames of 1/64 s and look at the recorder's voices
 * to see when each sound starts, follows its source and stops. They count to the exact frame, one
 * short of the end and then one more, so an extra frame anywhere in a sequence changes the
 * outcome.
 */
#include "tests/engine/audio/AudioFixture.h"

namespace sky::test {
namespace {

using OneShotTest = AudioTest;

TEST_F(OneShotTest, ClipAtPointReleasesItsObjectInTheFrameTheClipEnds) {
    AudioSource::playClipAtPoint(clip("explosion", 0.5), Vec3(1, 2, 3), 0.7f);
    GameObject* temp = GameObject::find("One shot audio");
    ASSERT_NE(temp, nullptr);
    EXPECT_EQ(temp->transform().position(), Vec3(1, 2, 3));
    // The handle turns false when the object is destroyed, whereas the raw pointer must not be
    // used after that.
    const Ref<GameObject> handle(temp);
    ASSERT_EQ(recorder->voices().size(), 1u);
    const RecordedVoice& voice = recorder->voices()[0];
    EXPECT_EQ(voice.clip, "explosion");
    EXPECT_FLOAT_EQ(voice.settings.volume, 0.7f);
    EXPECT_EQ(voice.settings.position, Vec3(1, 2, 3));
    EXPECT_TRUE(voice.settings.spatial);
    EXPECT_FALSE(voice.settings.loop);

    // 0.5 s is 32 frames: after 31 the object is still there, and the next one releases it.
    frames(31);
    EXPECT_TRUE(handle);
    EXPECT_FALSE(voice.stopped);
    frame();
    EXPECT_FALSE(handle) << "gone in the frame in which 0.5 s have passed";
    EXPECT_TRUE(voice.stopped);
    EXPECT_EQ(GameObject::find("One shot audio"), nullptr);
}

TEST_F(OneShotTest, ClipAtPointOutlivesGamePauseButNotItsLength) {
    Time::setTimeScale(0);
    AudioSource::playClipAtPoint(clip("thunder", 0.25), Vec3(0), 1);
    const Ref<GameObject> handle(GameObject::find("One shot audio"));
    // The 0.25 s clip takes 16 frames, and they count even though the time scale is zero.
    frames(16);
    EXPECT_FALSE(handle) << "real time, not game time";

    // The listener's pause holds it, and it is released once the clip has run on to its end.
    AudioListener::setPaused(true);
    AudioSource::playClipAtPoint(clip("thunder", 0.25), Vec3(0), 1);
    const Ref<GameObject> held(GameObject::find("One shot audio"));
    // 40 frames are well past the clip's 16, so only the listener's pause can be keeping the
    // object.
    frames(40);
    EXPECT_TRUE(held);
    AudioListener::setPaused(false);
    // None of the paused frames counted, so the full 16 are still to run: 15 here and one below.
    frames(15);
    EXPECT_TRUE(held);
    frame();
    EXPECT_FALSE(held);
}

TEST_F(OneShotTest, ClipAtPointWithoutASoundMakesNoObject) {
    AudioSource::playClipAtPoint(nullptr, Vec3(0), 1);
    // A clip with no samples is treated like no clip at all.
    AudioSource::playClipAtPoint(AudioClip::fromSamples("nothing", 1, 8000, {}), Vec3(0), 1);
    frame();
    EXPECT_EQ(GameObject::find("One shot audio"), nullptr);
    EXPECT_TRUE(recorder->voices().empty());
}

TEST_F(OneShotTest, ClipAtPointDuringALoadStartsWhenActivationResumes) {
    Runtime::suspendActivation();
    AudioSource::playClipAtPoint(clip("click", 0.25), Vec3(4, 0, 0), 1);
    EXPECT_TRUE(recorder->voices().empty());
    Runtime::resumeActivation();
    // The voice begins inside resumeActivation, before any frame has run, so the 16 frames below
    // cover its whole length.
    ASSERT_EQ(recorder->voices().size(), 1u);
    EXPECT_EQ(recorder->voices()[0].settings.position, Vec3(4, 0, 0));
    frames(16);
    EXPECT_EQ(GameObject::find("One shot audio"), nullptr);
}

TEST_F(OneShotTest, OneShotLayersOverTheSourcesOwnClip) {
    AudioSource* source = speaker(clip("engine", 1.0));
    source->loop = true;
    source->volume = 0.8f;
    source->pitch = 2.0f;
    source->transform().setPosition(Vec3(0, 0, 7));
    source->play();
    source->playOneShot(clip("collect", 0.5), 0.5f);
    ASSERT_EQ(recorder->voices().size(), 2u);
    const RecordedVoice& shot = recorder->voices()[1];
    EXPECT_EQ(shot.clip, "collect");
    // The source's volume times the shot's own scale: 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(shot.settings.volume, 0.4f);
    EXPECT_FLOAT_EQ(shot.settings.pitch, 2.0f);
    EXPECT_FALSE(shot.settings.loop) << "a one-shot never loops, whatever the source does";
    EXPECT_EQ(shot.settings.position, Vec3(0, 0, 7));

    // It follows the source's settings while it sounds, and ends after its length over the pitch.
    source->mute = true;
    frame();
    EXPECT_TRUE(shot.settings.mute);
    // 0.5 s at pitch 2 lasts 16 frames: one ran above, 14 run here, and the one after ends the
    // shot.
    frames(14);
    EXPECT_FALSE(shot.stopped);
    frame();
    EXPECT_TRUE(shot.stopped);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FALSE(recorder->voices()[0].stopped);

    // Stopping the source silences its one-shots too; a one-shot alone is not "playing".
    source->stop();
    source->playOneShot(clip("collect", 0.5), 1);
    EXPECT_FALSE(source->isPlaying());
    source->stop();
    EXPECT_EQ(recorder->liveVoices(), 0);
}

TEST_F(OneShotTest, OneShotsBeyondTheLimitReplaceTheOldest) {
    AudioClipRef typing = clip("typing", 1.0);
    // A source without a clip of its own can still play one-shots.
    AudioSource* source = speaker(nullptr);
    // The `<=` starts one shot more than the limit. The clip lasts 64 frames, so the limit must
    // stay well below that for the first voice to stop by being replaced and not by ending.
    for (int i = 0; i <= AudioSource::kMaxOneShots; ++i) {
        source->playOneShot(typing, 1);
        frame();
    }
    ASSERT_EQ(recorder->voices().size(), std::size_t(AudioSource::kMaxOneShots + 1));
    EXPECT_TRUE(recorder->voices()[0].stopped);
    EXPECT_EQ(recorder->liveVoices(), AudioSource::kMaxOneShots);
}

TEST_F(OneShotTest, PausedSourceHoldsItsOneShots) {
    AudioClipRef bang = clip("bang", 0.25);
    AudioSource* source = speaker(clip("music", 1.0));
    source->play();
    source->playOneShot(bang, 1);
    source->pause();
    // Twice the shot's 16 frames pass while paused, so it would have ended if paused time counted.
    frames(32);
    const RecordedVoice& shot = recorder->voices()[1];
    EXPECT_FALSE(shot.stopped);
    EXPECT_TRUE(shot.settings.paused);
    source->unPause();
    // All 16 frames remain after the pause, so the shot lasts through 15 and ends in the next.
    frames(15);
    EXPECT_FALSE(shot.stopped);
    frame();
    EXPECT_TRUE(shot.stopped);
}

}  // namespace
}  // namespace sky::test
