// Plays one tone through the OpenAL device, for DeviceTest: `audio_openal_probe CONF MODE`, with CONF
// an OpenAL Soft configuration (the test points it at a WAV file) and MODE one of plain, pitch2,
// muted, listener0. Exits 0 when the device opened and the tone was played.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "engine/audio/AudioClip.h"
#include "engine/audio/OpenAlAudioDevice.h"

int main(int argc, char** argv) {
    if (argc != 3) return 64;
    setenv("ALSOFT_CONF", argv[1], 1);
    const std::string mode = argv[2];

    std::vector<std::int16_t> tone(22050 * 3 / 10);
    for (std::size_t i = 0; i < tone.size(); ++i)
        tone[i] = std::int16_t(16000 * std::sin(i * 2 * M_PI * 440 / 22050));
    auto clip = sky::AudioClip::fromSamples("tone", 1, 22050, tone);

    std::string error;
    auto device = sky::OpenAlAudioDevice::open(error);
    if (!device) {
        std::fprintf(stderr, "probe: %s\n", error.c_str());
        return 2;
    }
    sky::ListenerSettings listener;
    listener.volume = mode == "listener0" ? 0.0f : 1.0f;
    device->setListener(listener);
    sky::VoiceSettings settings;
    settings.mute = mode == "muted";
    settings.pitch = mode == "pitch2" ? 2.0f : 1.0f;
    const sky::VoiceId voice = device->startVoice(*clip, settings, 0);
    if (!voice) return 3;
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    device->stopVoice(voice);
    device.reset();  // closes the file
    return 0;
}
