#pragma once
// The audio module's part of the frame (module-private). At the start of each frame it moves every
// source on by the real frame time and releases what finished; at the end of the frame, after every
// behaviour and destruction, it tells the device what changed: listener, volumes, pitches, pauses.
#include <memory>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Runtime.h"

namespace sky {

class AudioSource;

class AudioService final : public FrameService {
  public:
    /// The one service; lives for the whole program (sources torn down at exit still reach it).
    static AudioService& get();

    AudioDevice& device() { return *device_; }
    /// Swaps the output; whatever plays goes on, from where it stands, on the new device.
    std::unique_ptr<AudioDevice> useDevice(std::unique_ptr<AudioDevice> device);

    void add(AudioSource& source);
    void remove(AudioSource& source);

    void sampleInput(float unscaledDt) override;
    void endFrame() override;

  private:
    AudioService();
    std::unique_ptr<AudioDevice> device_;
    std::vector<AudioSource*> sources_;
    ListenerSettings heard_;
    bool listenerKnown_ = false;
};

}  // namespace sky
