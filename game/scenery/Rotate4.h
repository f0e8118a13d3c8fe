#pragma once
// A prop spinner: turns (0, 0, -1.2) degrees about its own axes every frame.
#include "game/scenery/FixedSpin.h"

namespace sky {

class Rotate4 : public FixedSpin {
  public:
    static void registerType();
    Rotate4();
};

}  // namespace sky
