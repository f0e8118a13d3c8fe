#pragma once
// A panel that removes itself when its content asks.
#include "engine/core/Core.h"

namespace sky {

class Destruct : public Behaviour {
  public:
    static void registerType();

    void DestroyCurrentPanel();
};

}  // namespace sky
