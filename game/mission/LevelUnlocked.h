#pragma once
// Shows the marker of the current missions level in the main menu.
#include <vector>

#include "engine/core/Core.h"

namespace sky {

class LevelUnlocked : public Behaviour {
  public:
    static void registerType();

    std::vector<Ref<GameObject>> levels;

    void start() override;
};

}  // namespace sky
