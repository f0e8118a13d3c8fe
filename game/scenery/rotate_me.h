#pragma once
// A prop spinner: turns (0, 0, -5) degrees about its own axes every frame.
#include "game/scenery/FixedSpin.h"

namespace sky {

class rotate_me : public FixedSpin {
  public:
    static void registerType();
    rotate_me();
};

}  // namespace sky
