#pragma once
// A prop spinner: turns (0, -25, 0) degrees about its own axes every frame.
#include "game/scenery/FixedSpin.h"

namespace sky {

class Rotate7 : public FixedSpin {
  public:
    static void registerType();
    Rotate7();
};

}  // namespace sky
