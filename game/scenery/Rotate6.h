#pragma once
// A prop spinner: turns (0, -15, 0) degrees about its own axes every frame.
#include "game/scenery/FixedSpin.h"

namespace sky {

class Rotate6 : public FixedSpin {
  public:
    static void registerType();
    Rotate6();
};

}  // namespace sky
