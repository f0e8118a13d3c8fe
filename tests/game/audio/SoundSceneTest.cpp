// The sound manager as a scene file sets it up (tests/fixtures/audio/sound_manager.json): its lists,
// camera and clips come by reference and path, and the stored switches decide what starts.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/scene/Content.h"
#include "engine/scene/SceneLoader.h"
#include "game/state/Keys.h"
#include "tests/game/audio/SoundFixture.h"

namespace sky::test {
namespace {

/// A mono 16-bit WAV file of `seconds` of a steady, non-silent level.
void writeWav(const std::filesystem::path& file, double seconds) {
    const std::uint32_t rate = 8000;
    // Two bytes per sample: 0.25 s gives 2000 samples and 4000 bytes.
    const std::uint32_t bytes = std::uint32_t(seconds * rate) * 2;
    std::ofstream out(file, std::ios::binary);
    // The helpers write an integer's bytes in memory order, which on a little-endian machine is
    // the order WAV fields need.
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    // The RIFF size counts what follows this field: 36 bytes of remaining headers plus the
    // samples, so 4036 for a 0.25 s file.
    u32(36 + bytes);
    out << "WAVEfmt ";
    u32(16);
    // The format fields must keep this order: 1 for PCM, one channel, sample rate, bytes per
    // second, bytes per frame, bits per sample.
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out << "data";
    u32(bytes);
    for (std::uint32_t i = 0; i < bytes / 2; ++i) u16(1500);
}

// Runs the sound manager from the scene file instead of the fixture's code-built scene. Set-up
// writes a WAV file for every clip into a temporary folder and makes it the content root; load()
// then reads the scene from the source tree. The content roots are process-wide, so they are
// remembered before the change and put back at the end.
class SoundSceneTest : public SoundTest {
  protected:
    void SetUp() override {
        SoundTest::SetUp();
        root = std::filesystem::temp_directory_path() /
               ("skyroute-sound-scene-" + std::to_string(getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "sounds");
        // Each file is named after its clip field, which lets the test below compare a loaded
        // clip's name with the field's.
        for (const auto& [name, member] : effectClips()) writeWav(root / "sounds" / (name + ".wav"), 0.25);
        for (const char* loop : {"music", "engine", "propeller", "wind"})
            writeWav(root / "sounds" / (std::string(loop) + ".wav"), 1.0);
        previousContent = Content::root();
        previousClips = AudioClip::contentRoot();
        Content::setRoot(root);
        AudioClip::setContentRoot(root.string());
    }
    /// The fixture's fresh start, with this test's content folder again.
    void freshRun() {
        // The restart comes first and the content folder is set after it, so the folder is in
        // place for the next load(). This hides the base method rather than overriding it.
        SoundTest::freshRun();
        Content::setRoot(root);
    }

    void TearDown() override {
        SoundTest::TearDown();
        Content::setRoot(previousContent);
        AudioClip::setContentRoot(previousClips);
        // Drops the clips loaded from this folder, so a later test does not get them from the
        // cache.
        AudioClip::clearCache();
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }

    void load() {
        std::string error;
        const auto scene =
            std::filesystem::path(SKYROUTE_SOURCE_DIR) / "tests/fixtures/audio/sound_manager.json";
        ASSERT_TRUE(SceneLoader::loadFile(scene, error)) << error;
        ASSERT_TRUE(PlaySound::instance);
    }
    // Looks up a source by its path in the scene, such as "Aircraft/Engine", and gives nullptr
    // when there is no such object.
    static AudioSource* loopAt(const char* path) {
        GameObject* object = GameObject::find(path);
        return object ? object->getComponent<AudioSource>() : nullptr;
    }

    std::filesystem::path root, previousContent;
    std::string previousClips;
};

TEST_F(SoundSceneTest, SceneSetsUpEveryGroupClipAndTheCamera) {
    load();
    PlaySound& sound = *PlaySound::instance;
    ASSERT_EQ(sound.PlaneAudioSources.size(), 3u);
    // The scene keeps an unset entry between engine and propeller, so the start-up below also has
    // to step over it.
    EXPECT_FALSE(sound.PlaneAudioSources[1]);
    for (const auto& [name, member] : effectClips()) {
        SCOPED_TRACE(name);
        if (name == "splashSound") {
            EXPECT_FALSE(sound.*member) << "left unset by the scene";
        } else {
            ASSERT_TRUE(sound.*member);
            EXPECT_EQ((sound.*member)->name(), name);
            EXPECT_FALSE((sound.*member)->empty());
        }
    }
    // Eight frames pass the 0.1 s start delay, so the loops have been started by now.
    frames(8);
    const struct {
        const char* path;
        float volume;
    } loops[] = {
        {"Music", 0.6f}, {"Aircraft/Engine", 0.8f}, {"Aircraft/Propeller", 0.5f}, {"Ambience/Wind", 0.4f}};
    // The four volumes all differ, so a source that got another one's settings would be found.
    for (const auto& l : loops) {
        SCOPED_TRACE(l.path);
        AudioSource* s = loopAt(l.path);
        ASSERT_NE(s, nullptr);
        EXPECT_TRUE(s->isPlaying());
        const RecordedVoice* voice = recorder->lastOf(s->clip->name());
        ASSERT_NE(voice, nullptr);
        EXPECT_TRUE(voice->settings.loop);
        EXPECT_FLOAT_EQ(voice->settings.volume, l.volume);
    }

    recorder->clear();
    GameObject& manager = *GameObject::find("SoundManager");
    EXPECT_EQ(sendMessage(manager, "PlayLandedSuccessfullySound"), 1);
    // The result is 1 here too: the method was found and called, although its unset clip makes no
    // sound.
    EXPECT_EQ(sendMessage(manager, "PlaysplashSound"), 1);
    ASSERT_EQ(recorder->voices().size(), 1u) << "the unset splash clip is skipped";
    EXPECT_EQ(recorder->voices()[0].clip, "LandedSuccessfully");
    EXPECT_NEAR(glm::distance(recorder->voices()[0].settings.position, Vec3(10, 2, -5)), 0.0f, 1e-5f);
}

TEST_F(SoundSceneTest, StoredSwitchesDecideWhatTheSceneStarts) {
    struct Case {
        const char* what;
        // -100 can stand for a missing key because no row stores it; 0 could not, as it is a real
        // switch value.
        int storedMusic;  // -100: not stored
        int storedEffects;
        bool music;
        bool effects;
    };
    const Case cases[] = {
        {"nothing stored", -100, -100, true, true},
        {"music off", 0, -100, false, true},
        {"effects off", -100, 0, true, false},
        {"effects at 2", 1, 2, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        freshRun();
        recorder->clear();
        Prefs::deleteAll();
        // The switches must be in the store before load(), since the scene's objects read it as
        // they come up.
        if (c.storedMusic != -100) Prefs::setInt(keys::BackgroundSound, c.storedMusic);
        if (c.storedEffects != -100) Prefs::setInt(keys::SFX, c.storedEffects);
        load();
        frames(8);
        EXPECT_EQ(loopAt("Music")->isPlaying(), c.music);
        for (const char* path : {"Aircraft/Engine", "Aircraft/Propeller", "Ambience/Wind"})
            EXPECT_EQ(loopAt(path)->isPlaying(), c.effects) << path;
        // The loops have already added voices, a different number per row, so the button click is
        // measured as a difference.
        const std::size_t before = recorder->voices().size();
        PlaySound::instance->PlayButtonSound();
        EXPECT_EQ(recorder->voices().size(), before + (c.effects ? 1 : 0));
    }
}

}  // namespace
}  // namespace sky::test
