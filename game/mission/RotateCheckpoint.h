#pragma once
// Spins a route marker about one of its own axes by a fixed angle every frame (so with the frame rate).
#include "engine/core/Core.h"

namespace sky {

class RotateCheckpoint : public Behaviour {
  public:
    static void registerType();

    /// Degrees per frame.
    float rotateSpeed = 2;
    bool rotateX = false;
    bool rotateY = false;
    bool rotateZ = false;

    void update() override;
};

}  // namespace sky
