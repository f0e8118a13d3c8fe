#pragma once
// Output for tests: plays nothing and remembers every call, so a test can see what played, where,
// how loud, at what pitch, looping or not, and when it started and stopped.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace sky {

struct RecordedVoice {
    VoiceId id = 0;
    std::string clip;        // the clip's name
    float offset = 0;        // seconds into the clip at the start
    VoiceSettings settings;  // as last told
    int updates = 0;
    bool stopped = false;
    std::int64_t startFrame = 0;  // Time::frameCount() at the start and at the stop
    std::int64_t stopFrame = -1;
};

enum class AudioCall { Start, Update, Stop, Listener };

struct RecordedCall {
    AudioCall call;
    VoiceId voice = 0;  // 0 for Listener
    VoiceSettings settings;
    ListenerSettings listener;
};

class RecordingAudioDevice final : public AudioDevice {
  public:
    const char* name() const override { return "recording"; }
    bool needsSamples() const override { return false; }
    VoiceId startVoice(const AudioClip& clip, const VoiceSettings& settings, float offsetSeconds) override;
    void updateVoice(VoiceId voice, const VoiceSettings& settings) override;
    void stopVoice(VoiceId voice) override;
    void setListener(const ListenerSettings& listener) override;

    /// Every voice ever started, oldest first.
    const std::vector<RecordedVoice>& voices() const { return voices_; }
    const std::vector<RecordedCall>& calls() const { return calls_; }
    const RecordedVoice* voice(VoiceId id) const;
    /// The newest voice of that clip, or nullptr.
    const RecordedVoice* lastOf(std::string_view clipName) const;
    int startsOf(std::string_view clipName) const;
    /// Voices started and not stopped.
    int liveVoices() const;
    const ListenerSettings& listener() const { return listener_; }
    void clear();

  private:
    RecordedVoice* find(VoiceId id);
    std::vector<RecordedVoice> voices_;
    std::vector<RecordedCall> calls_;
    ListenerSettings listener_;
    VoiceId next_ = 1;
};

}  // namespace sky
