#pragma once
// The face of engine/audio: clips, sources, the listener, and the choice of output.
//
// Until told otherwise the module plays into the null device, so headless runs and tests need no
// set-up beyond registerAudioTypes().
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioTypes.h"

namespace sky {

class Audio {
  public:
    /// Plays into `device` from now on (null: the null device). Sounds already playing go on there,
    /// from where they stand. Returns the device replaced, which has let go of every voice.
    static std::unique_ptr<AudioDevice> useDevice(std::unique_ptr<AudioDevice> device);
    /// The system's sound output through OpenAL; without one, the null device and the log line
    /// "AUDIO: no sound device; sound is off". True when real output opened.
    static bool openDefault();
    static AudioDevice& device();
};

}  // namespace sky
