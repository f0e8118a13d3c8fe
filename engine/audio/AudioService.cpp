/*
 * Ties the sources to one output device. Sources add themselves on construction, and a frame is
 * handled in two steps: sampleInput moves playback time on, and endFrame sends the device only
 * what differs from what it was last told. A paused listener skips the first step but not the
 * second, so the pause itself still reaches the voices.
 */
#include "engine/audio/AudioService.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipReader.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/GameObject.h"

namespace sky {

AudioService& AudioService::get() {
    static AudioService* service = new AudioService();
    return *service;
}

AudioService::AudioService() : device_(std::make_unique<NullAudioDevice>()) {
    sources_.reserve(256);
    Runtime::addService(this);
    Runtime::onFreshStart([] { AudioService::get().useDevice(nullptr); });
}

std::unique_ptr<AudioDevice> AudioService::useDevice(std::unique_ptr<AudioDevice> device) {
    if (!device) device = std::make_unique<NullAudioDevice>();
    // Old voices must go before the swap: sources reach the device through this service, and their
    // ids mean nothing to the new one.
    for (AudioSource* s : sources_) s->dropDeviceVoices();
    std::swap(device_, device);
    for (AudioSource* s : sources_) s->restartVoices(AudioListener::paused());
    listenerKnown_ = false;
    return device;
}

void AudioService::add(AudioSource& source) {
    sources_.push_back(&source);
}
void AudioService::remove(AudioSource& source) {
    std::erase(sources_, &source);
}

void AudioService::sampleInput(float unscaledDt) {
    if (AudioListener::paused()) return;
    for (AudioSource* s : sources_) {
        s->advance(unscaledDt);
        // Relies on the destruction not running inside this loop, since a source's destructor
        // erases it from sources_.
        if (s->temporary_ && s->silent() && !s->gameObject().destroyRequested()) {
            s->temporary_ = false;
            Runtime::destroy(&s->gameObject());
        }
    }
}

void AudioService::endFrame() {
    // Comes before the pushes, so a voice whose samples have just arrived starts in this same
    // call.
    ClipReader::get().collect();
    ListenerSettings listener;
    if (const AudioListener* l = AudioListener::current()) {
        listener.position = l->transform().position();
        listener.rotation = l->transform().rotation();
    }
    listener.volume = AudioListener::volume();
    if (!listenerKnown_ || !(listener == heard_)) {
        device_->setListener(listener);
        heard_ = listener;
        listenerKnown_ = true;
    }
    const bool paused = AudioListener::paused();
    for (AudioSource* s : sources_) s->push(paused);
}

}  // namespace sky
