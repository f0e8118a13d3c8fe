#pragma once
// The explosion effect: keeps its particle system on the aircraft and plays it while `blast` is set
// (the level manager sets it when the level fails).
#include "engine/core/Core.h"

namespace sky {

class ParticleSystem;

class BlastExplosion : public Behaviour {
  public:
    static void registerType();

    /// The aircraft: the object tagged "Player", or its parent when that is tagged "Player" too.
    Ref<GameObject> player;
    /// The particle system on this object.
    Ref<ParticleSystem> particle;
    static inline bool blast = false;

    void start() override;
    void update() override;
};

}  // namespace sky
