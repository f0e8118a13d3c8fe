#pragma once
// Requests an interstitial at the first frame of the screen that carries it. Re-showing the same
// object does not ask again; a new object (a new visit of its scene) does.
#include "engine/core/Core.h"

namespace sky {

class Gameplayads : public Behaviour {
  public:
    static void registerType();

    void start() override;
};

}  // namespace sky
