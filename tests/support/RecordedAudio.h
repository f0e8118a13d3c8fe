#pragma once
// Tests hear the game through a recording device: what played, where and how loud.
#include <memory>

#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudioDevice.h"

namespace sky::test {

/// Makes a fresh recording device the output; it stays valid until the output is changed again.
inline RecordingAudioDevice* recordSound() {
    auto device = std::make_unique<RecordingAudioDevice>();
    RecordingAudioDevice* recorder = device.get();
    Audio::useDevice(std::move(device));
    return recorder;
}

}  // namespace sky::test
