#pragma once
// Output for machines without sound (headless runs, CI): accepts every voice and plays nothing.
// Timing is the module's, so sources behave exactly as they do with a sound card.
#include "engine/audio/AudioDevice.h"

namespace sky {

class NullAudioDevice final : public AudioDevice {
  public:
    const char* name() const override { return "null"; }
    bool needsSamples() const override { return false; }
    VoiceId startVoice(const AudioClip&, const VoiceSettings&, float) override;
    void updateVoice(VoiceId, const VoiceSettings&) override {}
    void stopVoice(VoiceId voice) override;
    void setListener(const ListenerSettings&) override {}

    /// Voices started and not yet stopped.
    int liveVoices() const { return live_; }

  private:
    VoiceId next_ = 1;
    int live_ = 0;
};

}  // namespace sky
