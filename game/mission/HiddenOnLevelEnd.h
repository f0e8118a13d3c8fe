#pragma once
// Hides its object once the level has failed or completed: choices that only make sense while the
// flight can go on (fly on, refuel) must not be offered on the panels of a level that has ended.
// The panel's pop-in keeps them too small to see in the frame they come up in.
#include "engine/core/Core.h"

namespace sky {

class HiddenOnLevelEnd : public Behaviour {
  public:
    static void registerType();

    void update() override;
};

}  // namespace sky
