#pragma once
// Plays a clip from an object. Playback follows real time (the time scale does not slow it; pausing
// is explicit), and `pitch` speeds it up: at pitch 2 a clip ends in half its length.
//
// Settings (`volume`, `pitch`, `mute`, `loop`, `spatial`) may be changed at any time; the device
// hears the change at the end of the frame. A clip assigned while playing is used by the next play().
// Disabling the source or deactivating its object stops it; with `playOnAwake` it starts again on
// each enable.
#include <array>
#include <cstdint>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace sky {

class AudioSource final : public Behaviour {
  public:
    AudioClipRef clip;
    float volume = 1;  // 0 … 1
    float pitch = 1;   // 0 … 3; 0 holds the sound still
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true;
    bool spatial = false;  // heard from the object's position rather than inside the listener's head

    /// Starts `clip` from its beginning, also when already playing or paused. Nothing happens when
    /// no clip is set, the clip is empty, or the source is not enabled on an active object.
    void play();
    /// Holds the position; unPause() goes on from it. Also holds the one-shots of this source.
    void pause();
    void unPause();
    /// Stops the clip and every one-shot of this source; the next play() begins at 0.
    void stop();
    /// The own clip is playing and not paused (one-shots do not count). A non-looping clip stops
    /// reading as playing in the frame in which its length, divided by the pitch, has passed.
    bool isPlaying() const { return main_.active && !paused_; }
    bool isPaused() const { return main_.active && paused_; }
    /// Seconds into the own clip (0 when stopped).
    float time() const { return main_.active ? float(main_.time) : 0.0f; }

    /// Plays `clip` once over whatever the source plays, at volume × `volumeScale`, with the source's
    /// pitch, mute and position. At most `kMaxOneShots` at a time; a further one replaces the oldest.
    void playOneShot(const AudioClipRef& clip, float volumeScale = 1);
    static constexpr int kMaxOneShots = 8;

    /// Plays `clip` once at a world position on a temporary object ("One shot audio"), which is
    /// destroyed in the frame the clip ends. Nothing happens for a missing or empty clip.
    static void playClipAtPoint(const AudioClipRef& clip, const Vec3& position, float volume = 1);

    AudioSource();
    ~AudioSource() override;
    void onEnable() override;
    void onDisable() override;

  private:
    friend class AudioService;

    struct Voice {
        bool active = false;
        VoiceId id = 0;        // 0: the device gave none; time is kept all the same
        bool waiting = false;  // for the clip's samples, before the device can start it
        AudioClipRef clip;
        double time = 0;
        std::int64_t startFrame = 0;  // a voice starts counting in the frame after its start
        float volumeScale = 1;
        VoiceSettings heard;  // what the device was last told
    };

    void startVoice(Voice& voice, const AudioClipRef& clip, float volumeScale);
    /// Starts the voice on the device at its current time, or has it wait for its clip's samples.
    void startOnDevice(Voice& voice);
    void stopVoice(Voice& voice);
    VoiceSettings settingsFor(const Voice& voice, bool listenerPaused) const;
    /// Moves every voice on by `dt` real seconds; finished ones are released.
    void advance(double dt);
    /// Tells the device what changed since the last frame.
    void push(bool listenerPaused);
    /// Before a device swap: the old device lets go of every voice; the timing stays.
    void dropDeviceVoices();
    /// After a device swap: the new device starts every voice where it stands.
    void restartVoices(bool listenerPaused);
    bool silent() const;

    Voice main_;
    std::array<Voice, kMaxOneShots> oneShots_;
    bool paused_ = false;
    bool temporary_ = false;  // made by playClipAtPoint; destroyed once silent
};

}  // namespace sky
