/*
 * Takes AudioSource through its life on the recording device: starting, ending, looping, pausing,
 * restarting, being disabled or destroyed, and passing on its settings and position. The tests
 * step whole 1/64 s frames and compare two views, the source's own state and the voices the
 * recorder was given. A start or stop reaches the recorder at once, while changed settings wait
 * for the end of a frame, so a frame has to run before they are checked. Clip lengths are
 * multiples of 1/64 s, so a test can run to the frame before a clip ends and see it end on the
 * next.
 */
#include "tests/engine/audio/AudioFixture.h"

namespace sky::test {
namespace {

using SourceTest = AudioTest;

// One clip and how many frames it should last: clipSeconds over the held pitch, times 64. Pitch 5
// is held to 3, so 0.75 s of sound takes 0.25 s, or 16 frames. timeScale has no part in the sum.
struct EndCase {
    float pitch;
    float timeScale;
    double clipSeconds;
    int framesToEnd;  // at 1/64 s per frame
};

TEST_F(SourceTest, ClipEndsAfterItsLengthOverThePitchInRealTime) {
    const EndCase cases[] = {
        {1.0f, 1.0f, 1.0, 64}, {2.0f, 1.0f, 1.0, 32},
        {0.5f, 1.0f, 0.5, 64}, {1.0f, 0.0f, 0.5, 32},   // a stopped game clock does not hold sound
        {1.0f, 3.0f, 0.5, 32}, {5.0f, 1.0f, 0.75, 16},  // pitch is held to 3
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE("pitch " + std::to_string(c.pitch) + ", time scale " + std::to_string(c.timeScale));
        // Cases write the same path with different lengths, and a clip file is read once per run,
        // so each case needs a new run to get its own length.
        freshRun();
        recorder->clear();
        Time::setTimeScale(c.timeScale);
        AudioSource* source = speaker(clip("tone", c.clipSeconds));
        source->pitch = c.pitch;
        source->play();
        ASSERT_TRUE(source->isPlaying());
        // Kept by id, because the checks after the end look up the same voice once it has stopped.
        const VoiceId voice = recorder->voices().at(0).id;

        // Runs to one frame short of the end, so a clip that ends a frame early or late fails. At
        // pitch 2 the position here is 31 / 64 * 2 = 0.96875 s.
        frames(c.framesToEnd - 1);
        EXPECT_TRUE(source->isPlaying());
        EXPECT_FALSE(recorder->voice(voice)->stopped);
        EXPECT_NEAR(source->time(), (c.framesToEnd - 1) * kDt * std::min(c.pitch, 3.0f), 1e-4);
        frame();
        // Ending rewinds the position to 0, and the device is told within the same frame.
        EXPECT_FALSE(source->isPlaying());
        EXPECT_FLOAT_EQ(source->time(), 0.0f);
        EXPECT_TRUE(recorder->voice(voice)->stopped);
        EXPECT_EQ(recorder->voice(voice)->stopFrame, Time::frameCount());
        EXPECT_FLOAT_EQ(recorder->voice(voice)->settings.pitch, std::min(c.pitch, 3.0f));
    }
}

// Plays a source in the scene-change phase, before the frame's playback step, as a scene load does.
class PlayAtSceneChange final : public FrameService {
  public:
    AudioSource* source = nullptr;
    void sceneChange() override {
        if (source) source->play();
        // Cleared after one play, so later scene changes do not restart the clip.
        source = nullptr;
    }
};

TEST_F(SourceTest, ClipPlayedEarlyInAFrameCountsFromTheNextFrame) {
    PlayAtSceneChange loader;
    loader.source = speaker(clip("music", 0.5));
    Runtime::addService(&loader);
    frame();
    // The service is a local, so it is taken out before it goes out of scope. It has dropped its
    // own pointer by now, which is why the source is found again by name.
    Runtime::removeService(&loader);
    AudioSource* source = GameObject::find("Speaker")->getComponent<AudioSource>();
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
    // The frame that started the clip added nothing to its position, so the 32 frames of 0.5 s are
    // counted from here: 31 still play and the next one ends it.
    frames(31);
    EXPECT_TRUE(source->isPlaying());
    frame();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(SourceTest, LoopingClipKeepsPlayingAndWraps) {
    AudioSource* source = speaker(clip("music", 0.5));
    source->loop = true;
    source->play();
    // Four whole laps of 0.5 s and half of a fifth: 2.25 - 4 * 0.5 = 0.25.
    run(2.25);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.25, 1e-6);
    ASSERT_EQ(recorder->voices().size(), 1u) << "one voice loops on the device, not a restart per lap";
    EXPECT_TRUE(recorder->voices()[0].settings.loop);
    EXPECT_FALSE(recorder->voices()[0].stopped);

    // Turning the loop off lets the current lap finish.
    source->loop = false;
    // A quarter second of the lap is left, or 16 frames: 15 run here and the last one below.
    run(0.25 - kDt);
    EXPECT_TRUE(source->isPlaying());
    frame();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(recorder->voices()[0].stopped);
}

TEST_F(SourceTest, PauseHoldsThePositionUntilUnpaused) {
    AudioSource* source = speaker(clip("voice", 1.0));
    source->play();
    run(0.25);
    source->pause();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(source->isPaused());
    // Longer than the whole clip, so a position that still moved would reach the end and stop the
    // voice.
    run(2.0);
    EXPECT_FLOAT_EQ(source->time(), 0.25f);
    EXPECT_TRUE(recorder->voices()[0].settings.paused);
    EXPECT_FALSE(recorder->voices()[0].stopped);

    source->unPause();
    EXPECT_TRUE(source->isPlaying());
    frame();
    EXPECT_FALSE(recorder->voices()[0].settings.paused);
    // From 0.25 s there are 48 frames left: one ran above, 46 run here and the last ends the clip.
    run(0.75 - 2 * kDt);
    EXPECT_TRUE(source->isPlaying());
    frame();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(recorder->voices().size(), 1u);

    // Pausing a silent source holds nothing, so a one-shot played on it afterwards is heard.
    source->pause();
    source->playOneShot(source->clip, 1);
    EXPECT_FALSE(recorder->voices().back().settings.paused);
    frame();
    EXPECT_FALSE(recorder->voices().back().settings.paused);
}

TEST_F(SourceTest, PlayRestartsFromTheBeginningAndStopRewinds) {
    AudioSource* source = speaker(clip("music", 1.0));
    source->play();
    run(0.5);
    source->play();
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
    // Voices stay in the recorder's list after they stop, so its size counts starts. A restart is
    // a new voice, not a rewind of the old one.
    ASSERT_EQ(recorder->voices().size(), 2u);
    EXPECT_TRUE(recorder->voices()[0].stopped);
    EXPECT_FALSE(recorder->voices()[1].stopped);

    source->pause();
    source->play();  // a paused source starts over too
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(recorder->voices().size(), 3u);

    run(0.5);
    source->stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FALSE(source->isPaused());
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
    EXPECT_EQ(recorder->liveVoices(), 0);
    source->unPause();
    EXPECT_FALSE(source->isPlaying()) << "a stopped source is not resumed by unPause";
}

TEST_F(SourceTest, NothingPlaysWithoutAClipOrWhileDisabled) {
    AudioSource* none = speaker(nullptr);
    none->play();
    EXPECT_FALSE(none->isPlaying());

    AudioClipRef tone = clip("tone", 0.5);
    AudioSource* disabled = speaker(tone, "Disabled");
    disabled->setEnabled(false);
    disabled->play();
    AudioSource* inactive = speaker(tone, "Inactive");
    inactive->gameObject().setActive(false);
    inactive->play();
    inactive->playOneShot(tone, 1);
    // Frames are run so that a start merely put off until later would show as well.
    frames(2);
    EXPECT_FALSE(disabled->isPlaying());
    EXPECT_FALSE(inactive->isPlaying());
    EXPECT_TRUE(recorder->voices().empty());
}

TEST_F(SourceTest, PlayOnAwakeStartsOnEachEnableAndDisablingStops) {
    AudioClipRef tone = clip("engine", 1.0);
    GameObject* object = GameObject::create("Plane");
    // Kept inactive during setup, since a source with playOnAwake starts as soon as it becomes
    // active and needs its clip by then.
    object->setActive(false);
    auto* awake = object->addComponent<AudioSource>();
    awake->clip = tone;
    auto* quiet = object->addComponent<AudioSource>();
    quiet->clip = tone;
    quiet->playOnAwake = false;
    EXPECT_FALSE(awake->isPlaying());

    object->setActive(true);
    EXPECT_TRUE(awake->isPlaying());
    EXPECT_FALSE(quiet->isPlaying());
    EXPECT_EQ(recorder->startsOf("engine"), 1);

    run(0.5);
    awake->setEnabled(false);
    EXPECT_FALSE(awake->isPlaying());
    EXPECT_EQ(recorder->liveVoices(), 0);
    awake->setEnabled(true);
    EXPECT_TRUE(awake->isPlaying());
    EXPECT_FLOAT_EQ(awake->time(), 0.0f) << "enabling plays from the start";

    object->setActive(false);
    EXPECT_FALSE(awake->isPlaying());
    EXPECT_EQ(recorder->liveVoices(), 0);
    // Activating the object and re-enabling the source gave one start each; switching the object
    // off gave none.
    EXPECT_EQ(recorder->startsOf("engine"), 2);
}

TEST_F(SourceTest, DestroyedSourceStopsItsVoices) {
    AudioClipRef tone = clip("tone", 1.0);
    AudioSource* source = speaker(tone);
    source->loop = true;
    source->play();
    source->playOneShot(tone, 1);
    Runtime::destroy(&source->gameObject());
    // One frame is far short of the 1 s clip, and the source loops, so neither voice can have
    // ended by itself: the destruction stopped them.
    frame();
    EXPECT_EQ(recorder->voices().size(), 2u);
    EXPECT_EQ(recorder->liveVoices(), 0);
}

TEST_F(SourceTest, ChangedSettingsReachTheDeviceOnceAtTheEndOfTheFrame) {
    AudioSource* source = speaker(clip("engine", 1.0));
    source->loop = true;
    source->volume = 0.8f;
    source->play();
    // This record is read through the whole test as it changes; no other voice is started here.
    const RecordedVoice& voice = recorder->voices().at(0);
    EXPECT_FLOAT_EQ(voice.settings.volume, 0.8f);
    EXPECT_TRUE(voice.settings.loop);
    EXPECT_FALSE(voice.settings.mute);

    frames(3);
    EXPECT_EQ(voice.updates, 0) << "nothing changed, nothing sent";

    source->volume = 0.3f;
    source->pitch = 1.5f;
    source->mute = true;
    EXPECT_FLOAT_EQ(voice.settings.volume, 0.8f) << "heard at the end of the frame";
    // Three settings changed, yet the device gets them in a single update.
    frame();
    EXPECT_EQ(voice.updates, 1);
    EXPECT_FLOAT_EQ(voice.settings.volume, 0.3f);
    EXPECT_FLOAT_EQ(voice.settings.pitch, 1.5f);
    EXPECT_TRUE(voice.settings.mute);
    EXPECT_TRUE(source->isPlaying()) << "muted sound goes on";
    frames(3);
    EXPECT_EQ(voice.updates, 1);

    struct Clamp {
        float volume, pitch, heardVolume, heardPitch;
    };
    // Volume is held to 0..1 and pitch to 0..3, and NaN becomes 0 for both. A row with a heard
    // pitch of 0 must stay last, because the check after the loop relies on it.
    const Clamp clamps[] = {{2.0f, -1.0f, 1.0f, 0.0f}, {-0.5f, 9.0f, 0.0f, 3.0f}, {NAN, NAN, 0.0f, 0.0f}};
    for (const Clamp& c : clamps) {
        source->volume = c.volume;
        source->pitch = c.pitch;
        frame();
        EXPECT_FLOAT_EQ(voice.settings.volume, c.heardVolume);
        EXPECT_FLOAT_EQ(voice.settings.pitch, c.heardPitch);
    }
    const float held = source->time();
    frames(5);
    EXPECT_FLOAT_EQ(source->time(), held) << "pitch 0 holds the sound still";
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(SourceTest, SpatialSoundIsHeardWhereItsObjectIs) {
    AudioSource* source = speaker(clip("buzz", 1.0));
    source->spatial = true;
    source->transform().setPosition(Vec3(1, 2, 3));
    source->play();
    EXPECT_TRUE(recorder->voices()[0].settings.spatial);
    EXPECT_EQ(recorder->voices()[0].settings.position, Vec3(1, 2, 3));

    GameObject* parent = GameObject::create("Carrier");
    parent->transform().setPosition(Vec3(10, 0, 0));
    // Passing false keeps the local position, so the world position becomes (10, 0, 0) + (1, 2,
    // 3). No field of the source changed, yet the device must still hear of the move.
    source->transform().setParent(&parent->transform(), false);
    frame();
    EXPECT_EQ(recorder->voices()[0].settings.position, Vec3(11, 2, 3));
}

TEST_F(SourceTest, ListenerVolumeAndPauseReachTheDevice) {
    AudioSource* source = speaker(clip("music", 1.0));
    source->play();
    GameObject* camera = GameObject::create("Main Camera");
    camera->addComponent<AudioListener>();
    camera->transform().setPosition(Vec3(0, 5, -10));
    frame();
    EXPECT_FLOAT_EQ(recorder->listener().volume, 1.0f);
    EXPECT_EQ(recorder->listener().position, Vec3(0, 5, -10));

    AudioListener::setVolume(0.25f);
    frame();
    EXPECT_FLOAT_EQ(recorder->listener().volume, 0.25f);
    AudioListener::setVolume(4.0f);
    frame();
    EXPECT_FLOAT_EQ(recorder->listener().volume, 1.0f);
    // Unlike 4, which was held to 1, NaN is refused with an error and the volume before it stays.
    AudioListener::setVolume(NAN);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
    EXPECT_TRUE(Log::containsError("AUDIO: listener volume"));
    AudioListener::setVolume(0.0f);
    frame();
    EXPECT_FLOAT_EQ(recorder->listener().volume, 0.0f);

    // The listener's pause holds every source without stopping any.
    const float before = source->time();
    AudioListener::setPaused(true);
    run(2.0);
    // A pause() on the source itself makes isPlaying() false; the listener's pause leaves it true
    // and only holds the position.
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), before);
    EXPECT_TRUE(recorder->voices()[0].settings.paused);
    AudioListener::setPaused(false);
    frame();
    EXPECT_FALSE(recorder->voices()[0].settings.paused);
    EXPECT_GT(source->time(), before);

    // A new run starts at full volume, not paused.
    AudioListener::setVolume(0.5f);
    // Neither this nor the volume above is a default, so a new run that carried them over would
    // fail below.
    AudioListener::setPaused(true);
    freshRun();
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
    EXPECT_FALSE(AudioListener::paused());
    frame();
    EXPECT_FLOAT_EQ(recorder->listener().volume, 1.0f);
}

TEST_F(SourceTest, CallsByNameDriveTheSource) {
    AudioSource* source = speaker(clip("music", 1.0));
    // The returned true alone would not show that the right method ran, so each call is followed
    // by a look at the source's state.
    EXPECT_TRUE(source->callMethod("play"));
    EXPECT_TRUE(source->isPlaying());
    EXPECT_TRUE(source->callMethod("pause"));
    EXPECT_TRUE(source->isPaused());
    EXPECT_TRUE(source->callMethod("unPause"));
    EXPECT_TRUE(source->isPlaying());
    EXPECT_TRUE(source->callMethod("stop"));
    EXPECT_FALSE(source->isPlaying());
}

}  // namespace
}  // namespace sky::test
