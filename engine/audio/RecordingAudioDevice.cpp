/*
 * Keeps two views of what it is told: voices_ has one record per started voice, changed in place
 * as updates and the stop arrive, and calls_ lists the accepted calls in order. The queries by
 * clip and the live count read voices_ alone.
 */
#include "engine/audio/RecordingAudioDevice.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"

namespace sky {

VoiceId RecordingAudioDevice::startVoice(const AudioClip& clip, const VoiceSettings& settings,
                                         float offsetSeconds) {
    RecordedVoice v;
    v.id = next_++;
    v.clip = clip.name();
    v.offset = offsetSeconds;
    v.settings = settings;
    v.startFrame = Time::frameCount();
    voices_.push_back(v);
    calls_.push_back({AudioCall::Start, v.id, settings, {}});
    return v.id;
}

void RecordingAudioDevice::updateVoice(VoiceId voice, const VoiceSettings& settings) {
    RecordedVoice* v = find(voice);
    // A call for an unknown or stopped voice leaves no trace, not even in calls_.
    if (!v || v->stopped) return;
    v->settings = settings;
    ++v->updates;
    calls_.push_back({AudioCall::Update, voice, settings, {}});
}

void RecordingAudioDevice::stopVoice(VoiceId voice) {
    RecordedVoice* v = find(voice);
    if (!v || v->stopped) return;
    v->stopped = true;
    v->stopFrame = Time::frameCount();
    // A stop brings no settings of its own, so the last ones in force are logged.
    calls_.push_back({AudioCall::Stop, voice, v->settings, {}});
}

void RecordingAudioDevice::setListener(const ListenerSettings& listener) {
    listener_ = listener;
    calls_.push_back({AudioCall::Listener, 0, {}, listener});
}

// The pointer is good only until the next startVoice or clear, as voices_ may move its elements;
// the same goes for voice and lastOf.
RecordedVoice* RecordingAudioDevice::find(VoiceId id) {
    for (RecordedVoice& v : voices_)
        if (v.id == id) return &v;
    return nullptr;
}

const RecordedVoice* RecordingAudioDevice::voice(VoiceId id) const {
    return const_cast<RecordingAudioDevice*>(this)->find(id);
}

const RecordedVoice* RecordingAudioDevice::lastOf(std::string_view clipName) const {
    for (auto it = voices_.rbegin(); it != voices_.rend(); ++it)
        if (it->clip == clipName) return &*it;
    return nullptr;
}

int RecordingAudioDevice::startsOf(std::string_view clipName) const {
    return int(std::count_if(voices_.begin(), voices_.end(),
                             [&](const RecordedVoice& v) { return v.clip == clipName; }));
}

int RecordingAudioDevice::liveVoices() const {
    return int(
        std::count_if(voices_.begin(), voices_.end(), [](const RecordedVoice& v) { return !v.stopped; }));
}

// next_ carries on, so an id from before the clear is not handed out again straight away and finds
// nothing. The listener settings stay too.
void RecordingAudioDevice::clear() {
    voices_.clear();
    calls_.clear();
}

}  // namespace sky
