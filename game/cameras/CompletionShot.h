#pragma once
// Starts the moving part of the completion shot: once the level has completed, shows `shot`. The
// landing lets the completion camera go 1.4 s earlier, so a shot held under it (an orbit round the
// aircraft) starts from the landing pose instead of having moved with the aircraft all flight.
#include "engine/core/Core.h"

namespace sky {

class CompletionShot : public Behaviour {
  public:
    static void registerType();

    /// Shown once the level has completed; kept hidden in the scene.
    Ref<GameObject> shot;

    void update() override;
};

}  // namespace sky
