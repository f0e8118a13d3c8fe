/*
 * Keeps the playback clock of one main voice and a fixed set of one-shots, and mirrors them onto
 * the current device. Starting a voice fills its slot and either starts it on the device or leaves
 * it waiting for samples; advance then moves its time and frees it at the end of the clip, while
 * push sends changed settings and starts voices that were waiting. A slot stays active without a
 * device id, so timing never depends on the output. One pause flag covers all voices of the
 * source.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace sky {
namespace {

// NaN and infinity become 0 rather than a bound, so a broken volume is silent and a broken pitch
// holds the sound still.
float clampedOr0(float v, float lo, float hi) {
    return std::isfinite(v) ? std::clamp(v, lo, hi) : 0.0f;
}

AudioDevice& device() {
    return AudioService::get().device();
}

}  // namespace

AudioSource::AudioSource() {
    AudioService::get().add(*this);
}

AudioSource::~AudioSource() {
    stop();
    AudioService::get().remove(*this);
}

void AudioSource::onEnable() {
    if (playOnAwake) play();
}

void AudioSource::onDisable() {
    stop();
}

void AudioSource::play() {
    if (!isActiveAndEnabled() || destroyRequested()) return;
    stopVoice(main_);
    // The flag is shared, so this also lets one-shots held by pause() go on.
    paused_ = false;
    if (clip && !clip->empty()) startVoice(main_, clip, 1);
}

void AudioSource::pause() {
    // A source with nothing active ignores the pause; otherwise the flag would stay set and hold a
    // later one-shot.
    if (!silent()) paused_ = true;
}

void AudioSource::unPause() {
    paused_ = false;
}

void AudioSource::stop() {
    stopVoice(main_);
    for (Voice& v : oneShots_) stopVoice(v);
    paused_ = false;
}

void AudioSource::playOneShot(const AudioClipRef& oneShot, float volumeScale) {
    if (!isActiveAndEnabled() || destroyRequested() || !oneShot || oneShot->empty()) return;
    Voice* slot = nullptr;
    for (Voice& v : oneShots_)
        if (!v.active) {
            slot = &v;
            break;
        }
    if (!slot) {
        // One-shots share the pitch and never loop, so the largest time belongs to the one started
        // first: of 0.2, 1.5 and 0.9 seconds, the voice at 1.5 gives way.
        slot = &*std::max_element(oneShots_.begin(), oneShots_.end(),
                                  [](const Voice& a, const Voice& b) { return a.time < b.time; });
        stopVoice(*slot);
    }
    startVoice(*slot, oneShot, clampedOr0(volumeScale, 0, 1));
}

void AudioSource::playClipAtPoint(const AudioClipRef& clip, const Vec3& position, float volume) {
    if (!clip || clip->empty()) return;
    registerAudioTypes();
    // Built inactive so every setting is in place when the enable hook starts the clip, now or, while
    // a scene is loading, once activation resumes.
    GameObject* object = GameObject::create("One shot audio");
    object->setActive(false);
    object->transform().setPosition(position);
    auto* source = object->addComponent<AudioSource>();
    source->clip = clip;
    source->volume = volume;
    source->spatial = true;
    source->playOnAwake = true;
    source->temporary_ = true;
    object->setActive(true);
}

void AudioSource::startVoice(Voice& voice, const AudioClipRef& with, float volumeScale) {
    voice.active = true;
    voice.clip = with;
    voice.time = 0;
    voice.startFrame = Time::frameCount();
    voice.volumeScale = volumeScale;
    // Must be set before startOnDevice, which passes it to the device; push later compares against
    // it.
    voice.heard = settingsFor(voice, AudioListener::paused());
    startOnDevice(voice);
}

void AudioSource::startOnDevice(Voice& voice) {
    voice.id = 0;
    // While waiting the voice stays active with id 0, so advance keeps counting and the device
    // later begins at the time reached.
    voice.waiting = device().needsSamples() && !voice.clip->samplesReady();
    if (voice.waiting) {
        voice.clip->requestSamples();
        return;
    }
    // A clip whose samples turned out unreadable stays silent; its time runs as its header said.
    if (!device().needsSamples() || !voice.clip->samples().empty())
        voice.id = device().startVoice(*voice.clip, voice.heard, float(voice.time));
}

void AudioSource::stopVoice(Voice& voice) {
    if (!voice.active) return;
    if (voice.id) device().stopVoice(voice.id);
    // Resetting the slot also releases its hold on the clip and puts its time back to 0.
    voice = Voice{};
}

VoiceSettings AudioSource::settingsFor(const Voice& voice, bool listenerPaused) const {
    VoiceSettings s;
    s.position = transform().position();
    // The product is clamped, not each factor: volume 2 with scale 0.5 gives 1.
    s.volume = clampedOr0(volume * voice.volumeScale, 0, 1);
    s.pitch = clampedOr0(pitch, 0, 3);
    // Compares addresses, so callers must pass the member itself; a copy of main_ would never
    // loop.
    s.loop = &voice == &main_ && loop;
    s.mute = mute;
    s.paused = paused_ || listenerPaused;
    s.spatial = spatial;
    return s;
}

void AudioSource::advance(double dt) {
    if (paused_) return;
    // Time is counted in clip seconds: 0.02 real seconds at pitch 2 moves a voice by 0.04. At
    // pitch 0 the step is 0 and nothing moves or ends.
    const double step = dt * clampedOr0(pitch, 0, 3);
    if (step <= 0) return;
    const std::int64_t thisFrame = Time::frameCount();
    auto move = [&](Voice& v, bool loops) {
        if (!v.active || v.startFrame == thisFrame) return;
        v.time += step;
        const double length = v.clip->length();
        if (v.time < length) return;
        // The remainder keeps the overshoot, even over several rounds: 4.5 seconds into a 2 second
        // clip becomes 0.5.
        if (loops && length > 0)  // a clip found empty after it started has nothing to loop
            v.time = std::fmod(v.time, length);
        else
            stopVoice(v);
    };
    move(main_, loop);
    for (Voice& v : oneShots_) move(v, false);
}

void AudioSource::push(bool listenerPaused) {
    auto tell = [&](Voice& v) {
        if (!v.active) return;
        const VoiceSettings now = settingsFor(v, listenerPaused);
        if (v.waiting) {
            if (!v.clip->samplesReady()) return;
            // Settings may have changed during the wait, so the voice starts with the present
            // ones.
            v.heard = now;
            startOnDevice(v);
            return;
        }
        if (now == v.heard) return;
        v.heard = now;
        if (v.id) device().updateVoice(v.id, now);
    };
    tell(main_);
    for (Voice& v : oneShots_) tell(v);
}

void AudioSource::dropDeviceVoices() {
    auto drop = [](Voice& v) {
        if (v.id) device().stopVoice(v.id);
        v.id = 0;
    };
    drop(main_);
    for (Voice& v : oneShots_) drop(v);
}

void AudioSource::restartVoices(bool listenerPaused) {
    auto restart = [&](Voice& v) {
        if (!v.active) return;
        v.heard = settingsFor(v, listenerPaused);
        startOnDevice(v);
    };
    restart(main_);
    for (Voice& v : oneShots_) restart(v);
}

// Paused and waiting voices still count as active, which keeps a temporary object alive until its
// clip has run out.
bool AudioSource::silent() const {
    if (main_.active) return false;
    return std::none_of(oneShots_.begin(), oneShots_.end(), [](const Voice& v) { return v.active; });
}

}  // namespace sky
