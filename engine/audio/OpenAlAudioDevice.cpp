/*
 * Plays voices through OpenAL: a clip becomes a buffer, a voice becomes a source, and voices_ maps
 * the id back to the source for later calls. startVoice finds or uploads the buffer, takes an idle
 * source or generates one, applies the settings and plays; stopVoice puts the source back on the
 * idle list. open makes the context current that the AL calls here act on. A start that gets no
 * buffer or source returns 0, an id voices_ never holds, so updating or stopping it does nothing.
 */
#include "engine/audio/OpenAlAudioDevice.h"

#include <AL/al.h>
#include <AL/alc.h>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace sky {
namespace {

ALCdevice* asDevice(void* p) {
    return static_cast<ALCdevice*>(p);
}
ALCcontext* asContext(void* p) {
    return static_cast<ALCcontext*>(p);
}

// The game's axes are x right, y up, z forward; OpenAL looks down −z.
void toAl(const Vec3& v, ALfloat out[3]) {
    out[0] = v.x;
    out[1] = v.y;
    // A point 5 units ahead, (0, 0, 5), becomes (0, 0, -5).
    out[2] = -v.z;
}

void apply(ALuint source, const VoiceSettings& s) {
    // Mute only zeroes the gain, so a muted voice keeps running and is heard at its current place
    // when unmuted.
    alSourcef(source, AL_GAIN, s.mute ? 0.0f : s.volume);
    alSourcef(source, AL_PITCH, s.pitch);
    alSourcei(source, AL_LOOPING, s.loop ? AL_TRUE : AL_FALSE);
    ALfloat at[3] = {0, 0, 0};
    // A sound that is not spatial sits on the listener, so it is neither panned nor attenuated.
    if (s.spatial) toAl(s.position, at);
    alSourcei(source, AL_SOURCE_RELATIVE, s.spatial ? AL_FALSE : AL_TRUE);
    alSourcefv(source, AL_POSITION, at);
}

}  // namespace

std::unique_ptr<OpenAlAudioDevice> OpenAlAudioDevice::open(std::string& error, const char* deviceName) {
    ALCdevice* device = alcOpenDevice(deviceName);
    if (!device) {
        error = "no output device could be opened";
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context || !alcMakeContextCurrent(context)) {
        error = "the output device gave no context";
        // The context has to go first, because a device that still has contexts cannot be closed.
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        return nullptr;
    }
    // Gain falls as reference over distance: with the reference of 1 set in startVoice, a mono
    // source 4 units away plays at a quarter of its gain, and beyond the maximum of 500 it gets no
    // quieter.
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
    return std::unique_ptr<OpenAlAudioDevice>(new OpenAlAudioDevice(device, context));
}

OpenAlAudioDevice::~OpenAlAudioDevice() {
    // A device opened to replace this one may own the current context by now.
    ALCcontext* const previous = alcGetCurrentContext();
    // The deletes below act on the current context, so it must be this one while they run.
    alcMakeContextCurrent(asContext(context_));
    for (const auto& [voice, source] : voices_) {
        alSourceStop(source);
        // Live sources join the idle ones so that a single call deletes both.
        idleSources_.push_back(source);
    }
    // Sources go before buffers, since a buffer still attached to a source cannot be deleted.
    if (!idleSources_.empty()) alDeleteSources(ALsizei(idleSources_.size()), idleSources_.data());
    for (const auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(previous == asContext(context_) ? nullptr : previous);
    alcDestroyContext(asContext(context_));
    alcCloseDevice(asDevice(device_));
}

std::uint32_t OpenAlAudioDevice::bufferFor(const AudioClip& clip) {
    if (auto it = buffers_.find(clip.id()); it != buffers_.end()) return it->second;
    // Drops any earlier error, so the check below sees only the result of alGenBuffers.
    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    // Nothing is stored in this case, so the clip's next play tries again, unlike after a refused
    // upload.
    if (alGetError() != AL_NO_ERROR) return 0;
    const ALenum format = clip.channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    // The size is in bytes: 1000 stereo frames are 2000 samples, so 4000 bytes.
    alBufferData(buffer, format, clip.samples().data(), ALsizei(clip.samples().size() * sizeof(std::int16_t)),
                 clip.frequency());
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &buffer);
        Log::error("AUDIO: " + clip.name() + ": the output device refused the clip");
        buffer = 0;
    }
    // A refused clip is remembered too, so it is reported once.
    buffers_.emplace(clip.id(), buffer);
    return buffer;
}

VoiceId OpenAlAudioDevice::startVoice(const AudioClip& clip, const VoiceSettings& settings,
                                      float offsetSeconds) {
    const ALuint buffer = bufferFor(clip);
    if (!buffer) return 0;
    ALuint source = 0;
    if (!idleSources_.empty()) {
        source = idleSources_.back();
        idleSources_.pop_back();
    } else {
        alGetError();
        alGenSources(1, &source);
        if (alGetError() != AL_NO_ERROR) return 0;  // out of sources: this one stays silent
        // Set only when a source is made; stopVoice and apply leave both distances alone, so they
        // hold through reuse.
        alSourcef(source, AL_REFERENCE_DISTANCE, 1.0f);
        alSourcef(source, AL_MAX_DISTANCE, 500.0f);
    }
    alSourcei(source, AL_BUFFER, ALint(buffer));
    apply(source, settings);
    if (offsetSeconds > 0) alSourcef(source, AL_SEC_OFFSET, offsetSeconds);
    // A voice started paused stays in its initial state; unpausing plays it from the offset.
    if (!settings.paused) alSourcePlay(source);
    const VoiceId id = next_++;
    if (next_ == 0) next_ = 1;
    voices_.emplace(id, source);
    return id;
}

void OpenAlAudioDevice::updateVoice(VoiceId voice, const VoiceSettings& settings) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    const ALuint source = it->second;
    apply(source, settings);
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    // A sound that ran to its end is in AL_STOPPED, which matches neither branch, so an update
    // never restarts it.
    if (settings.paused && state == AL_PLAYING)
        alSourcePause(source);
    else if (!settings.paused && (state == AL_PAUSED || state == AL_INITIAL))
        alSourcePlay(source);
}

void OpenAlAudioDevice::stopVoice(VoiceId voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    alSourceStop(it->second);
    // Rewinding returns the source to AL_INITIAL. Left in AL_STOPPED, a reused source that starts
    // paused would not be played by updateVoice when it is unpaused.
    alSourceRewind(it->second);
    alSourcei(it->second, AL_BUFFER, 0);
    idleSources_.push_back(it->second);
    voices_.erase(it);
}

void OpenAlAudioDevice::setListener(const ListenerSettings& listener) {
    ALfloat position[3];
    toAl(listener.position, position);
    const Vec3 forward = listener.rotation * Vec3(0, 0, 1);
    const Vec3 up = listener.rotation * Vec3(0, 1, 0);
    // Forward comes first, then up. Without rotation, forward (0, 0, 1) turns into (0, 0, -1), the
    // direction OpenAL faces by default.
    ALfloat orientation[6];
    toAl(forward, orientation);
    toAl(up, orientation + 3);
    alListenerfv(AL_POSITION, position);
    alListenerfv(AL_ORIENTATION, orientation);
    alListenerf(AL_GAIN, listener.volume);
}

}  // namespace sky
