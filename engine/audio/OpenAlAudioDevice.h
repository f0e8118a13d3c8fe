#pragma once
// Output through OpenAL Soft (desktop). Each clip is uploaded once, on its first play; each voice is
// an OpenAL source, reused after it stops.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace sky {

class OpenAlAudioDevice final : public AudioDevice {
  public:
    /// Opens the system's default output, or the named one; nullptr with `error` set when it cannot.
    static std::unique_ptr<OpenAlAudioDevice> open(std::string& error, const char* deviceName = nullptr);
    ~OpenAlAudioDevice() override;

    const char* name() const override { return "OpenAL"; }
    VoiceId startVoice(const AudioClip& clip, const VoiceSettings& settings, float offsetSeconds) override;
    void updateVoice(VoiceId voice, const VoiceSettings& settings) override;
    void stopVoice(VoiceId voice) override;
    void setListener(const ListenerSettings& listener) override;

  private:
    OpenAlAudioDevice(void* device, void* context) : device_(device), context_(context) {}
    std::uint32_t bufferFor(const AudioClip& clip);

    void* device_;                                              // ALCdevice
    void* context_;                                             // ALCcontext
    std::unordered_map<std::uint64_t, std::uint32_t> buffers_;  // clip id → buffer
    std::unordered_map<VoiceId, std::uint32_t> voices_;         // voice → source
    std::vector<std::uint32_t> idleSources_;
    VoiceId next_ = 1;
};

}  // namespace sky
