#pragma once
// A propeller spinning about its local z axis until the aircraft crashes ("Failed" not 0).
#include "engine/core/Core.h"

namespace sky {

class RotateProperller : public Behaviour {
  public:
    static void registerType();

    /// Degrees turned per frame, whatever the frame's length.
    float speed = 0;

    void start() override;
    void update() override;
};

}  // namespace sky
