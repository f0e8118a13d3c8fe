#pragma once
// Shows the level manager's gauge image for the fuel level it holds now. The manager changes the
// image only in its next fuel step, so after a refuel the gauge would still read nearly empty for up
// to 15 s; the refuel button calls `show` after granting the fuel.
#include "engine/core/Core.h"

namespace sky {

class FuelGaugeNow : public Behaviour {
  public:
    static void registerType();

    void show();
};

}  // namespace sky
