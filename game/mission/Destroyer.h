#pragma once
// Removes its object after a delay set in the scene, or when asked.
#include "engine/core/Core.h"

namespace sky {

class Destroyer : public Behaviour {
  public:
    static void registerType();

    bool isDestructable = false;
    /// Seconds of game time.
    float DestroyAfter = 0;

    void start() override;
    void Destruct();
};

}  // namespace sky
