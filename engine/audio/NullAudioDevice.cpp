/*
 * Hands out voice ids and counts the live voices, producing no sound.
 */
#include "engine/audio/NullAudioDevice.h"

namespace sky {

VoiceId NullAudioDevice::startVoice(const AudioClip&, const VoiceSettings&, float) {
    ++live_;
    const VoiceId id = next_++;
    // 0 means no voice, so a wrapped counter skips it.
    if (next_ == 0) next_ = 1;
    return id;
}

void NullAudioDevice::stopVoice(VoiceId voice) {
    if (voice && live_ > 0) --live_;
}

}  // namespace sky
