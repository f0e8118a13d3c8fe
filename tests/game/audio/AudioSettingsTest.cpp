// The two sound switches: loaded at creation, flipped in the store by the toggles, saved at once.
#include <unistd.h>

#include <filesystem>

#include "engine/audio/AudioListener.h"
#include "game/state/Keys.h"
#include "tests/game/audio/SoundFixture.h"

namespace sky::test {
namespace {

// Every test gets a preferences file in a temporary folder of its own, so saves reach a real file
// that can be opened again. The tests put values into the store or the static switch fields,
// create the component or call a toggle, and compare fields, store and file. Switches and store
// are shared by the whole process, so cases restart the application or empty the store before they
// set their own values.
class AudioSettingsTest : public SoundTest {
  protected:
    void SetUp() override {
        SoundTest::SetUp();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Process id and test name keep parallel runs and neighbouring tests out of each other's
        // folder.
        file = std::filesystem::temp_directory_path() /
               ("skyroute-audio-settings-" + std::to_string(getpid()) + "-" + info->name()) / "prefs.json";
        std::filesystem::remove_all(file.parent_path());
        ASSERT_TRUE(Prefs::open(file));
    }
    void TearDown() override {
        SoundTest::TearDown();
        // With an error code the removal does not throw, so a folder that cannot be deleted does
        // not fail the test.
        std::error_code ignored;
        std::filesystem::remove_all(file.parent_path(), ignored);
    }

    static MyAudioSettings* createSettings() {
        return GameObject::create("AudioSettings")->addComponent<MyAudioSettings>();
    }

    std::filesystem::path file;
};

TEST_F(AudioSettingsTest, CreationLoadsEachStoredSwitchAndWritesNothing) {
    struct Case {
        const char* what;
        bool storeEffects;
        bool storeMusic;
        int expectEffects;
        int expectBackground;
    };
    const Case cases[] = {
        {"fresh install: built-in 1 for both", false, false, 1, 1},
        {"effects stored", true, false, 2, 1},
        {"music stored", false, true, 1, 0},
        {"both stored", true, true, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Row three expects effects 1 although row two ended at 2, so each row needs a restarted
        // application.
        freshRun();
        Prefs::deleteAll();
        if (c.storeEffects) Prefs::setInt(keys::SFX, 2);
        if (c.storeMusic) Prefs::setInt(keys::BackgroundSound, 0);
        // Counted after the row's own writes: a creation that stored its defaults for missing keys
        // would raise the number.
        const std::size_t keysBefore = Prefs::size();
        // Starting from half volume proves that the 1.0 checked below was set by the creation.
        AudioListener::setVolume(0.5f);
        createSettings();
        EXPECT_EQ(MyAudioSettings::soundEffects, c.expectEffects);
        EXPECT_EQ(MyAudioSettings::background, c.expectBackground);
        EXPECT_EQ(Prefs::size(), keysBefore);
        EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f) << "the listener is turned up again after loading";
    }
}

TEST_F(AudioSettingsTest, ToggleStoresTheFlippedSwitchSavesAndReturnsIt) {
    struct Toggle {
        const char* key;
        int* field;
        int (*toggle)();
    };
    const Toggle toggles[] = {
        {keys::SFX, &MyAudioSettings::soundEffects, &MyAudioSettings::ToggleSaveSoundEffectsSettings},
        {keys::BackgroundSound, &MyAudioSettings::background,
         &MyAudioSettings::ToggleSaveBackgroundSoundSettings},
    };
    // The stored value is 1 − before, so 2 gives −1, where a logical flip would give 0.
    const int cases[][2] = {{1, 0}, {0, 1}, {2, -1}};  // switch before, value stored and returned
    for (const Toggle& t : toggles) {
        for (const auto& [before, stored] : cases) {
            SCOPED_TRACE(std::string(t.key) + " toggled from " + std::to_string(before));
            Prefs::deleteAll();
            // Saving the emptied store clears the file too; otherwise the key written by the
            // previous toggle would still be counted after reopening.
            Prefs::save();
            MyAudioSettings::soundEffects = MyAudioSettings::background = before;
            EXPECT_EQ(t.toggle(), stored);
            EXPECT_EQ(*t.field, before) << "the caller assigns the result, not the toggle";
            EXPECT_EQ(Prefs::getInt(t.key), stored);
            // Nothing here calls save after the toggle, so a clean store means that the toggle
            // saved it.
            EXPECT_FALSE(Prefs::isDirty());
            ASSERT_TRUE(Prefs::open(file));  // what reached the disk
            EXPECT_EQ(Prefs::getInt(t.key), stored);
            EXPECT_EQ(Prefs::size(), 1u) << "only its own key is written";
        }
    }
}

// The classic menu's switch buttons: set the field to 1 − wanted, toggle, assign the result, apply.
TEST_F(AudioSettingsTest, MenuSwitchRoundTripSilencesAndRestoresTheEffects) {
    buildScene();
    engine->play();
    for (int wanted : {0, 1, 0}) {
        SCOPED_TRACE("effects wanted " + std::to_string(wanted));
        // For wanted 0 the field becomes 1 and the toggle returns 1 − 1 = 0; for wanted 1 it goes
        // from 0 to 1.
        MyAudioSettings::soundEffects = 1 - wanted;
        MyAudioSettings::soundEffects = MyAudioSettings::ToggleSaveSoundEffectsSettings();
        manager->PlaneSoundCheck();
        manager->flySoundCheck();
        recorder->clear();
        manager->PlayButtonSound();
        EXPECT_EQ(MyAudioSettings::soundEffects, wanted);
        EXPECT_EQ(engine->isPlaying(), wanted == 1);
        EXPECT_EQ(recorder->startsOf("buttonClickSound"), wanted);
    }
    // The next run starts from the switch saved on disk.
    freshRun();
    // The restart has put the field back to 1, so the 0 expected below can only come from the
    // file.
    ASSERT_EQ(MyAudioSettings::soundEffects, 1);
    ASSERT_TRUE(Prefs::open(file));
    createSettings();
    EXPECT_EQ(MyAudioSettings::soundEffects, 0);
}

TEST_F(AudioSettingsTest, StoredTwoKeepsEffectsSilent) {
    Prefs::setInt(keys::SFX, 2);
    createSettings();
    buildScene();
    // Started directly, so that the checks have running sources to pause.
    for (AudioSource* s : {engine, wind}) s->play();
    manager->PlayButtonSound();
    manager->PlaneSoundCheck();
    manager->flySoundCheck();
    EXPECT_EQ(recorder->startsOf("buttonClickSound"), 0);
    EXPECT_TRUE(engine->isPaused());
    EXPECT_TRUE(wind->isPaused());
}

}  // namespace
}  // namespace sky::test
