#pragma once
// A fixture behaviour that moves its object by a fixed step every frame, so a picture taken after N
// frames shows where it must be whatever the frame times were.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace sky {

class StepProbe : public Behaviour {
  public:
    static void registerType();
    void update() override;

    Vec3 step{0, 0, 0};
};

}  // namespace sky
