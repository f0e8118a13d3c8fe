#pragma once
// Holds a list of the control buttons; it does nothing with them.
#include <vector>

#include "engine/core/Core.h"

namespace sky {

class JoyBtns_On : public Behaviour {
  public:
    static void registerType();

    std::vector<Ref<GameObject>> JoyBtns;
};

}  // namespace sky
