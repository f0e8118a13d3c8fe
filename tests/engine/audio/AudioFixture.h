#pragma once
// Each test starts a fresh run with the recording device and a content folder of its own, in which
// the test writes the few tiny WAV files it needs.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/core/Core.h"
#include "tests/support/RecordedAudio.h"

namespace sky::test {

/// The bytes of a RIFF WAVE file holding `data` as it is.
inline std::string wavBytes(int channels, int rate, int bitsPerSample, const std::string& data,
                            int format = 1) {
    std::string out;
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(char((v >> (8 * i)) & 0xff));
    };
    auto u16 = [&](std::uint16_t v) {
        out.push_back(char(v & 0xff));
        out.push_back(char(v >> 8));
    };
    const int blockAlign = channels * bitsPerSample / 8;
    out += "RIFF";
    u32(std::uint32_t(36 + data.size()));
    out += "WAVEfmt ";
    u32(16);
    u16(std::uint16_t(format));
    u16(std::uint16_t(channels));
    u32(std::uint32_t(rate));
    u32(std::uint32_t(rate * blockAlign));
    u16(std::uint16_t(blockAlign));
    u16(std::uint16_t(bitsPerSample));
    out += "data";
    u32(std::uint32_t(data.size()));
    out += data;
    return out;
}

inline std::string pcm16(const std::vector<std::int16_t>& samples) {
    std::string data;
    for (std::int16_t s : samples) {
        data.push_back(char(std::uint16_t(s) & 0xff));
        data.push_back(char(std::uint16_t(s) >> 8));
    }
    return data;
}

class AudioTest : public ::testing::Test {
  protected:
    // 1/64 s is exact in binary, so frame counts at the end of a clip are exact too.
    static constexpr float kDt = 1.0f / 64.0f;
    static constexpr int kRate = 8000;

    void SetUp() override {
        Log::setPrinting(false);
        Log::clear();
        Runtime::startApplication();
        registerAudioTypes();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root = std::filesystem::temp_directory_path() / ("skyroute-audio-" + std::to_string(getpid()) + "-" +
                                                         info->test_suite_name() + "-" + info->name());
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "sounds");
        previousRoot = AudioClip::contentRoot();
        AudioClip::setContentRoot(root.string());
        recorder = recordSound();
    }

    /// A fresh start within a test: the engine as at program start, then this fixture's content
    /// folder and recording output again.
    void freshRun() {
        Runtime::startApplication();
        AudioClip::setContentRoot(root.string());
        recorder = recordSound();
    }

    void TearDown() override {
        Runtime::startApplication();
        AudioClip::setContentRoot(previousRoot);
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }

    void writeFile(const std::string& relative, const std::string& bytes) {
        std::filesystem::create_directories((root / relative).parent_path());
        std::ofstream(root / relative, std::ios::binary) << bytes;
    }

    /// A clip of non-silent samples, `seconds` long at 8 kHz, written under sounds/ and loaded.
    AudioClipRef clip(const std::string& name, double seconds, int channels = 1) {
        std::vector<std::int16_t> samples(std::size_t(seconds * kRate) * std::size_t(channels));
        for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = std::int16_t(1000 + i % 100);
        writeFile("sounds/" + name + ".wav", wavBytes(channels, kRate, 16, pcm16(samples)));
        return AudioClip::load("sounds/" + name + ".wav");
    }

    /// A source on its own object, enabled and idle (nothing plays until asked).
    AudioSource* speaker(const AudioClipRef& with, const std::string& name = "Speaker") {
        GameObject* object = GameObject::create(name);
        auto* source = object->addComponent<AudioSource>();
        source->clip = with;
        return source;
    }

    void frame() { Runtime::frame(kDt); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    /// Runs whole frames covering `seconds`.
    void run(double seconds) { frames(int(seconds / kDt + 0.5)); }

    int errorLines() const { return int(Log::errorCount()); }

    std::filesystem::path root;
    std::string previousRoot;
    RecordingAudioDevice* recorder = nullptr;
};

}  // namespace sky::test
