/*
 * Makes the two animation components known by name to the type registry, and hooks the shared
 * service that steps them into the runtime.
 */
#include "engine/anim/Anim.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"

namespace sky {

void registerAnimTypes() {
    // Animation stands for the whole set: once it is registered, Animator and the service are too.
    if (TypeRegistry::has<Animation>()) return;
    // Clips load through setClips, which also sizes the playback states and bindings.
    TypeRegistry::add<Animation>("Animation")
        .property("clips", &Animation::clipList, &Animation::setClips)
        .field("clip", &Animation::defaultClip)
        .field("playAutomatically", &Animation::playAutomatically)
        .method("Play", &Animation::playNamed)
        .method("Stop", &Animation::stopAll)
        .method("Rewind", &Animation::rewindAll)
        .method("Sample", &Animation::sample)
        .onApplicationStart([] { AnimationService::instance().clear(); });
    TypeRegistry::add<Animator>("Animator")
        .property("layers", &Animator::layerList, &Animator::setLayers)
        .property("speed", &Animator::speed, &Animator::setSpeed)
        .method("Play", &Animator::playNamed);
    Runtime::addService(&AnimationService::instance());
}

}  // namespace sky
