#pragma once
// A prop spinner: turns (0, 0, 1.5) degrees about its own axes every frame.
#include "game/scenery/FixedSpin.h"

namespace sky {

class Rotate3 : public FixedSpin {
  public:
    static void registerType();
    Rotate3();
};

}  // namespace sky
