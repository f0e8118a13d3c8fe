#pragma once
// A prop spinner: turns (0, 0, -1) degrees about its own axes every frame.
#include "game/scenery/FixedSpin.h"

namespace sky {

class Rotate2 : public FixedSpin {
  public:
    static void registerType();
    Rotate2();
};

}  // namespace sky
