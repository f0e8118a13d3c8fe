#pragma once
// A prop spinner: turns (0, -4.5, 0) degrees about its own axes every frame.
#include "game/scenery/FixedSpin.h"

namespace sky {

class Rotate5 : public FixedSpin {
  public:
    static void registerType();
    Rotate5();
};

}  // namespace sky
