/*
 * Describes the audio components to the type registry so that their fields and methods can be
 * reached by name, and ties the emptying of the clip cache to the start of a run.
 */
#include "engine/audio/AudioTypes.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/TypeRegistry.h"

namespace sky {

void registerAudioTypes() {
    // AudioSource stands for the pair: once it is registered the listener is taken to be
    // registered too, so both must be added in this function.
    if (TypeRegistry::has<AudioSource>()) return;
    TypeRegistry::add<AudioSource>("AudioSource")
        .field("clip", &AudioSource::clip)
        .field("volume", &AudioSource::volume)
        .field("pitch", &AudioSource::pitch)
        .field("loop", &AudioSource::loop)
        .field("mute", &AudioSource::mute)
        .field("playOnAwake", &AudioSource::playOnAwake)
        .field("spatial", &AudioSource::spatial)
        .method("play", &AudioSource::play)
        .method("pause", &AudioSource::pause)
        .method("unPause", &AudioSource::unPause)
        .method("stop", &AudioSource::stop)
        // A fresh run loads its clips afresh, so a file fixed between runs is heard.
        .onApplicationStart([] { AudioClip::clearCache(); });
    // Both values belong to the class and not to an instance, hence the static registration.
    TypeRegistry::add<AudioListener>("AudioListener")
        .staticField("volume", &AudioListener::volume_)
        .staticField("pause", &AudioListener::paused_);
}

}  // namespace sky
