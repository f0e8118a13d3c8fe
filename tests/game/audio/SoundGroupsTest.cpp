// The looping groups of the sound manager and its start-up: music, aircraft sounds, flight ambience.
#include "engine/audio/AudioListener.h"
#include "game/state/Keys.h"
#include "tests/game/audio/SoundFixture.h"

namespace sky::test {
namespace {

using SoundGroupsTest = SoundTest;

TEST_F(SoundGroupsTest, StartDelayStartsEachGroupByItsSwitchATenthOfASecondIn) {
    struct Case {
        int background;
        int soundEffects;
        bool music;
        bool aircraftAndAmbience;
    };
    // The last row shows that a group starts only at exactly 1: a switch at 2 counts as off, not
    // as true.
    const Case cases[] = {{1, 1, true, true}, {0, 1, false, true}, {1, 0, true, false}, {2, 2, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("background " + std::to_string(c.background) + ", soundEffects " +
                     std::to_string(c.soundEffects));
        freshRun();
        recorder->clear();
        // Set before the scene is built. With nothing stored under its key, the creation leaves
        // the music switch as it is, so the row's values last until the delayed start.
        MyAudioSettings::background = c.background;
        MyAudioSettings::soundEffects = c.soundEffects;
        buildScene();
        // A quarter volume lets the test see when the start-up turns the listener up: not before
        // the delay is over, and to 1.0 after it.
        AudioListener::setVolume(0.25f);
        frames(6);  // start ran in the first frame; 5 × 1/64 s later the call is not yet due
        EXPECT_TRUE(recorder->voices().empty());
        EXPECT_FLOAT_EQ(AudioListener::volume(), 0.25f);
        // That makes seven frames since the start, 7/64 = 0.109 s, just past the 0.1 s delay,
        // whereas 5/64 = 0.078 s was short of it.
        frames(2);
        EXPECT_EQ(music->isPlaying(), c.music);
        EXPECT_EQ(engine->isPlaying(), c.aircraftAndAmbience);
        EXPECT_EQ(propeller->isPlaying(), c.aircraftAndAmbience);
        EXPECT_EQ(wind->isPlaying(), c.aircraftAndAmbience);
        EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
    }
}

TEST_F(SoundGroupsTest, MusicCheckRestartsMusicThatIsPlaying) {
    buildScene();
    frames(8);  // past the start-up check, which starts the music itself
    ASSERT_TRUE(music->isPlaying());
    // Another 0.25 s of playing moves the music past 0.2 s, so a position of 0 afterwards proves a
    // restart.
    frames(16);
    ASSERT_GT(music->time(), 0.2f);
    // The start-up has already started the music, so the test compares with this count instead of
    // a fixed number.
    const int startsBefore = recorder->startsOf("music");
    manager->BgMusicCheck();
    EXPECT_TRUE(music->isPlaying());
    EXPECT_FLOAT_EQ(music->time(), 0.0f);
    EXPECT_EQ(recorder->startsOf("music"), startsBefore + 1);
}

TEST_F(SoundGroupsTest, ChecksPauseTheirGroupWhenTheSwitchIsNotOne) {
    struct Group {
        const char* check;
        // A pointer to the static field lets one loop drive whichever switch the check reads.
        int* theSwitch;
        bool music, aircraft, ambience;  // which group the check switches
    };
    const Group groups[] = {
        {"BgMusicCheck", &MyAudioSettings::background, true, false, false},
        {"PlaneSoundCheck", &MyAudioSettings::soundEffects, false, true, false},
        {"flySoundCheck", &MyAudioSettings::soundEffects, false, false, true},
    };
    for (const Group& g : groups) {
        for (int off : {0, 2, -1}) {
            SCOPED_TRACE(std::string(g.check) + " at " + std::to_string(off));
            freshRun();
            buildScene();
            // All four play before the check, so a source outside the group that ends up paused
            // would be noticed. No frame runs, so the delayed start cannot interfere.
            for (AudioSource* s : {music, engine, propeller, wind}) s->play();
            *g.theSwitch = off;
            ASSERT_TRUE(manager->callMethod(g.check));
            EXPECT_EQ(music->isPaused(), g.music);
            EXPECT_EQ(engine->isPaused(), g.aircraft);
            EXPECT_EQ(propeller->isPaused(), g.aircraft);
            EXPECT_EQ(wind->isPaused(), g.ambience);

            *g.theSwitch = 1;  // and back on: the group starts again from its beginning
            manager->callMethod(g.check);
            // All four are expected to play: the check's own group was started again, and the
            // other sources were never paused.
            for (AudioSource* s : {music, engine, propeller, wind}) {
                EXPECT_TRUE(s->isPlaying());
                EXPECT_FLOAT_EQ(s->time(), 0.0f);
            }
        }
    }
}

TEST_F(SoundGroupsTest, PausesLeaveTheOtherGroupsPlaying) {
    buildScene();
    for (AudioSource* s : {music, engine, propeller, wind}) s->play();
    // This one call pauses two groups, the aircraft sounds and the ambience, and leaves only the
    // music running.
    manager->flySound_Pause();
    EXPECT_TRUE(music->isPlaying());
    EXPECT_TRUE(engine->isPaused());
    EXPECT_TRUE(propeller->isPaused());
    EXPECT_TRUE(wind->isPaused());

    // Starts the paused sources again, so that the second pause also meets four running ones.
    for (AudioSource* s : {music, engine, propeller, wind}) s->play();
    manager->PauseBgMusic();
    EXPECT_TRUE(music->isPaused());
    for (AudioSource* s : {engine, propeller, wind}) EXPECT_TRUE(s->isPlaying());
}

TEST_F(SoundGroupsTest, UnsetAndDestroyedListEntriesAreSkipped) {
    buildScene();
    Runtime::destroy(&engine->gameObject());
    frame();
    // The list is now destroyed, unset, propeller, unset. The propeller is reached only if the
    // loop goes on past bad entries, and one more follows it.
    manager->PlaneAudioSources.push_back(Ref<AudioSource>());
    // Start, pause, start: each operation walks the list, and the propeller is left playing for
    // the switch-off below.
    for (const char* check : {"PlaneSoundCheck", "flySound_Pause", "PlaneSoundCheck"})
        manager->callMethod(check);
    MyAudioSettings::soundEffects = 0;
    manager->PlaneSoundCheck();
    EXPECT_TRUE(propeller->isPaused());
    EXPECT_EQ(Log::errorCount(), 0u);
}

TEST_F(SoundGroupsTest, CreationSetsTheInstanceAndReadsOnlyTheMusicSwitch) {
    struct Stored {
        bool hasMusic;
        bool hasEffects;
        int expectBackground;
    };
    const Stored cases[] = {{false, false, 1}, {true, false, 0}, {false, true, 1}, {true, true, 0}};
    for (const Stored& c : cases) {
        SCOPED_TRACE(std::string("BackgroundSound ") + (c.hasMusic ? "0" : "absent") + ", SFX " +
                     (c.hasEffects ? "0" : "absent"));
        freshRun();
        Prefs::deleteAll();
        if (c.hasMusic) Prefs::setInt(keys::BackgroundSound, 0);
        // The stored 0 differs from the built-in 1, so reading the effect switch at creation would
        // show in the field.
        if (c.hasEffects) Prefs::setInt(keys::SFX, 0);
        PlaySound* first = buildScene();
        EXPECT_EQ(PlaySound::instance.get(), first);
        EXPECT_EQ(MyAudioSettings::background, c.expectBackground);
        EXPECT_EQ(MyAudioSettings::soundEffects, 1) << "the effect switch is not read at creation";
    }

    // A second manager takes over; when its scene object goes, nothing falls back to the first.
    auto* second = GameObject::create("SoundManager 2")->addComponent<PlaySound>();
    EXPECT_EQ(PlaySound::instance.get(), second);
    // The first manager, from the last row, is still in the scene, yet the instance must become
    // empty instead of pointing back to it.
    Runtime::destroy(&second->gameObject());
    frame();
    EXPECT_FALSE(PlaySound::instance);
}

TEST_F(SoundGroupsTest, UpdateFromPrefsReadsEachSwitchOnlyWhenStored) {
    struct Case {
        const char* what;
        bool storeMusic;
        bool storeEffects;
        int expectBackground;
        int expectEffects;
    };
    const Case cases[] = {
        {"neither stored: both keep their values", false, false, 0, 0},
        {"music stored", true, false, 2, 0},
        {"effects stored", false, true, 0, -1},
        {"both stored", true, true, 2, -1},
    };
    buildScene();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Prefs::deleteAll();
        // Neither 2 nor −1 is a plain on or off value; both must arrive in the fields unchanged.
        if (c.storeMusic) Prefs::setInt(keys::BackgroundSound, 2);
        if (c.storeEffects) Prefs::setInt(keys::SFX, -1);
        // Starting at 0 rather than the built-in 1 tells a kept value from one reset to its
        // default when the key is missing.
        MyAudioSettings::background = 0;
        MyAudioSettings::soundEffects = 0;
        ASSERT_TRUE(manager->callMethod("UpdateValuesFromPrefs"));
        EXPECT_EQ(MyAudioSettings::background, c.expectBackground);
        EXPECT_EQ(MyAudioSettings::soundEffects, c.expectEffects);
    }
}

}  // namespace
}  // namespace sky::test
