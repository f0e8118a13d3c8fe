/*
 * Keeps a list of the existing listeners, which each one joins in its constructor and leaves in
 * its destructor, and picks the one to hear from. Volume is static and separate from that list.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace sky {
namespace {

std::vector<AudioListener*>& listeners() {
    // Never destroyed: listeners torn down at exit still unregister.
    static auto* list = new std::vector<AudioListener*>();
    return *list;
}

}  // namespace

AudioListener::AudioListener() {
    listeners().push_back(this);
}
AudioListener::~AudioListener() {
    std::erase(listeners(), this);
}

void AudioListener::setVolume(float volume) {
    // Checked before the clamp, since std::clamp would let NaN through; the old volume stays.
    if (!std::isfinite(volume)) {
        Log::error("AUDIO: listener volume must be a number, got " + std::to_string(volume));
        return;
    }
    volume_ = std::clamp(volume, 0.0f, 1.0f);
}

AudioListener* AudioListener::current() {
    // The list is in construction order, so the oldest eligible listener wins.
    for (AudioListener* l : listeners())
        if (!l->destroyRequested() && l->gameObject().activeInHierarchy()) return l;
    return nullptr;
}

}  // namespace sky
