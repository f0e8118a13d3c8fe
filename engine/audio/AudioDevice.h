#pragma once
// What the audio module asks of a sound output. The module keeps playback time itself (position in
// the clip, when a clip ends, looping), so every device, the null one included, sees the same plays
// and stops and `AudioSource::isPlaying` reads the same whatever plays the sound.
//
// A new backend (Android, another desktop library) provides:
//   - startVoice: begin a clip at an offset with the given settings; return a non-zero id, or 0 when
//     it cannot (the module then keeps time for a silent voice);
//   - updateVoice: apply changed settings to a live voice (volume, pitch, mute, loop, pause, position);
//   - stopVoice: silence the voice and forget its id (ids it returned once may be handed out again);
//   - setListener: where the listener stands and the global volume multiplying every voice.
//   - needsSamples: false for an output that never reads a clip's samples (the module then starts its
//     voices at once; otherwise once the samples are in, at the offset reached meanwhile).
// Unknown or zero ids are ignored. Calls come from the main thread only, between frames' behaviour
// phases; startVoice is called on play, the others at most once per voice per frame and only on change.
#include <cstdint>

#include "engine/core/Math.h"

namespace sky {

class AudioClip;

using VoiceId = std::uint32_t;

struct VoiceSettings {
    Vec3 position{0.0f};  // world position; only heard as such when `spatial`
    float volume = 1;     // 0 … 1, already multiplied by any one-shot scale
    float pitch = 1;      // 0 … 3; 2 plays twice as fast and an octave higher
    bool loop = false;
    bool mute = false;     // silent, but time goes on
    bool paused = false;   // the source or the listener is paused
    bool spatial = false;  // 3D: attenuated and panned by distance from the listener
    bool operator==(const VoiceSettings&) const = default;
};

struct ListenerSettings {
    Vec3 position{0.0f};
    Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    float volume = 1;  // 0 … 1
    bool operator==(const ListenerSettings&) const = default;
};

class AudioDevice {
  public:
    virtual ~AudioDevice() = default;
    /// For log lines: "OpenAL", "null", "recording".
    virtual const char* name() const = 0;
    /// Whether startVoice reads the clip's samples.
    virtual bool needsSamples() const { return true; }
    /// `offsetSeconds` is where in the clip to begin (0 for a fresh play). The clip is never empty,
    /// and its samples are in when needsSamples().
    virtual VoiceId startVoice(const AudioClip& clip, const VoiceSettings& settings, float offsetSeconds) = 0;
    virtual void updateVoice(VoiceId voice, const VoiceSettings& settings) = 0;
    virtual void stopVoice(VoiceId voice) = 0;
    virtual void setListener(const ListenerSettings& listener) = 0;
};

}  // namespace sky
