#pragma once
// The ears of the scene, usually on the main camera: spatial sounds are heard from its transform.
// The global volume and pause apply whether or not a listener object exists; both return to
// volume 1, not paused, at application start.
#include "engine/core/Component.h"

namespace sky {

class AudioListener final : public Component {
  public:
    /// Multiplies every sound, 0 … 1 (values outside are clamped; a non-finite one is refused).
    static float volume() { return volume_; }
    static void setVolume(float volume);
    /// While paused no source advances and nothing is heard; sources keep reading as playing.
    static bool paused() { return paused_; }
    static void setPaused(bool paused) { paused_ = paused; }

    /// The first listener on an active object, or nullptr.
    static AudioListener* current();

    AudioListener();
    ~AudioListener() override;

  private:
    friend void registerAudioTypes();
    static inline float volume_ = 1;
    static inline bool paused_ = false;
};

}  // namespace sky
