/*
 * Forwards the public calls to the single AudioService and chooses between OpenAL and the null
 * device.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioService.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/audio/OpenAlAudioDevice.h"
#include "engine/core/Log.h"

namespace sky {

std::unique_ptr<AudioDevice> Audio::useDevice(std::unique_ptr<AudioDevice> device) {
    return AudioService::get().useDevice(std::move(device));
}

bool Audio::openDefault() {
    std::string error;
    if (auto device = OpenAlAudioDevice::open(error)) {
        // The replaced device comes back as an unused temporary and is destroyed here, after the
        // sources have stopped their voices on it.
        useDevice(std::move(device));
        return true;
    }
    Log::info("AUDIO: no sound device; sound is off");
    useDevice(std::make_unique<NullAudioDevice>());
    return false;
}

AudioDevice& Audio::device() {
    return AudioService::get().device();
}

}  // namespace sky
