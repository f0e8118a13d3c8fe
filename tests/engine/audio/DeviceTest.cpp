/*
 * Checks that playback behaves alike whichever output is in use: the null device, the recorder,
 * one swapped for another, and OpenAL itself. The in-process tests step sources frame by frame and
 * compare what the source reports with what the device was told. OpenAL runs in a child process
 * that plays a tone into a WAV file, which is then loaded as a clip and measured. Where the
 * machine has a sound device, or lacks OpenAL's file output, the test concerned is skipped.
 */
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>

#include "engine/audio/NullAudioDevice.h"
#include "tests/engine/audio/AudioFixture.h"

extern char** environ;

namespace sky::test {
namespace {

using DeviceTest = AudioTest;

TEST_F(DeviceTest, WithoutASoundCardTheNullDeviceTakesOver) {
    if (Audio::openDefault()) GTEST_SKIP() << "this machine has a sound device";
    EXPECT_STREQ(Audio::device().name(), "null");
    // Lines of every severity are counted, so the takeover must be told in exactly one line, and
    // that line may not be an error.
    int lines = 0;
    for (const LogLine& line : Log::lines()) lines += line.text.find("AUDIO:") != std::string::npos;
    EXPECT_EQ(lines, 1);
    EXPECT_TRUE(Log::contains("AUDIO: no sound device; sound is off"));
    EXPECT_EQ(errorLines(), 0);
}

// What a behaviour reads of a source must not depend on the output behind it.
TEST_F(DeviceTest, SourcesReadTheSameOnEveryDevice) {
    // Plays 0.5 s at pitch 2, which is 0.25 s or 16 sounding frames. Four run, four are paused,
    // and of the other twelve the last ends the clip, so eleven read 'P' and then one reads '.'.
    auto timeline = [&](std::unique_ptr<AudioDevice> device) {
        freshRun();
        Audio::useDevice(std::move(device));
        AudioSource* source = speaker(clip("engine", 0.5));
        source->pitch = 2;
        source->play();
        std::string seen;
        for (int i = 0; i < 20; ++i) {
            if (i == 4) source->pause();
            if (i == 8) source->unPause();
            frame();
            seen += source->isPlaying() ? 'P' : source->isPaused() ? 'p' : '.';
        }
        return seen;
    };
    auto null = std::make_unique<NullAudioDevice>();
    NullAudioDevice* nullDevice = null.get();
    const std::string onNull = timeline(std::move(null));
    // Must be read before the second run, which puts another device in place of the one this raw
    // pointer refers to.
    EXPECT_EQ(nullDevice->liveVoices(), 0) << "the null device was told of the stop";
    const std::string onRecorder = timeline(std::make_unique<RecordingAudioDevice>());
    EXPECT_EQ(onNull, onRecorder);
    EXPECT_EQ(onNull, std::string("PPPP") + "pppp" + "PPPPPPPPPPP" + ".");
}

TEST_F(DeviceTest, SwappingTheDeviceCarriesOnWhatPlays) {
    AudioSource* source = speaker(clip("music", 1.0));
    source->volume = 0.5f;
    source->play();
    source->playOneShot(clip("ping", 0.5), 1);
    run(0.25);
    auto next = std::make_unique<RecordingAudioDevice>();
    RecordingAudioDevice* second = next.get();
    // Holding the returned owner keeps the old device alive, so recorder can still be read below.
    std::unique_ptr<AudioDevice> first = Audio::useDevice(std::move(next));
    ASSERT_EQ(first.get(), recorder);

    EXPECT_EQ(recorder->liveVoices(), 0) << "the old device lets go of everything";
    EXPECT_EQ(recorder->voices().size(), 2u);
    ASSERT_EQ(second->voices().size(), 2u);
    EXPECT_EQ(second->voices()[0].clip, "music");
    EXPECT_FLOAT_EQ(second->voices()[0].offset, 0.25f);
    EXPECT_FLOAT_EQ(second->voices()[0].settings.volume, 0.5f);
    EXPECT_EQ(second->voices()[1].clip, "ping");
    EXPECT_FLOAT_EQ(second->voices()[1].offset, 0.25f);
    // The ping has now had its 0.5 s across both devices, while the music is only halfway.
    run(0.25);
    EXPECT_TRUE(second->voices()[1].stopped);
    EXPECT_TRUE(source->isPlaying());
}

// OpenAL itself, writing into a WAV file instead of a sound card: a separate process, because OpenAL
// reads its configuration once per process.
struct ProbeCase {
    const char* mode;
    bool loud;
    double seconds;  // how long the output is loud
};

// Exit status of the probe: 0 played, 2 no OpenAL output could be opened.
int probe(const std::filesystem::path& folder, const char* mode, std::vector<std::int16_t>& out) {
    const std::filesystem::path conf = folder / "alsoft.conf";
    const std::filesystem::path file = folder / "sounds" / (std::string(mode) + ".wav");
    std::ofstream(conf) << "[general]\ndrivers=wave\nchannels=mono\nsample-type=int16\nfrequency=22050\n"
                        << "[wave]\nfile=" << file.string() << "\n";
    std::string confArg = conf.string(), modeArg = mode;
    char* argv[] = {const_cast<char*>(SKYROUTE_AUDIO_PROBE), confArg.data(), modeArg.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, SKYROUTE_AUDIO_PROBE, nullptr, nullptr, argv, environ) != 0) return -1;
    int status = 0;
    // Waiting for the exit also means the WAV file is finished before it is loaded.
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status)) return -1;
    out = AudioClip::load("sounds/" + std::string(mode) + ".wav", folder.string())->samples();
    return WEXITSTATUS(status);
}

TEST_F(DeviceTest, OpenAlPlaysTheClipAsTold) {
    const ProbeCase cases[] = {
        {"plain", true, 0.3},
        {"pitch2", true, 0.15},
        {"muted", false, 0},
        {"listener0", false, 0},
    };
    for (const ProbeCase& c : cases) {
        SCOPED_TRACE(c.mode);
        std::vector<std::int16_t> out;
        const int status = probe(root, c.mode, out);
        if (status == 2) GTEST_SKIP() << "OpenAL's file output is not available here";
        ASSERT_EQ(status, 0);
        ASSERT_GT(out.size(), 22050u / 4) << "the output ran for the whole play";
        // The probe's tone peaks at 16000, so 2000 is well above silence. A sine crosses zero
        // twice a cycle, so only the outermost loud samples are used.
        const auto loud = [](std::int16_t s) { return std::abs(int(s)) > 2000; };
        const auto first = std::find_if(out.begin(), out.end(), loud);
        if (!c.loud) {
            EXPECT_EQ(first, out.end());
            continue;
        }
        ASSERT_NE(first, out.end());
        // base() of the reverse iterator is one past the last loud sample, so the difference is a
        // count: 0.3 s gives about 6615 samples at 22050 Hz, and pitch 2 about half that.
        const auto last = std::find_if(out.rbegin(), out.rend(), loud).base();
        EXPECT_NEAR(double(last - first) / 22050, c.seconds, 0.02);
    }
}

}  // namespace
}  // namespace sky::test
