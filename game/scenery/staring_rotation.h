#pragma once
// Steers a prop with the touch pad's stick when called: a roll against the horizontal stick and a
// move forward by the vertical one. It does nothing by itself.
#include "engine/core/Core.h"

namespace sky {

class staring_rotation : public Behaviour {
  public:
    static void registerType();

    void staring_movement();
};

}  // namespace sky
