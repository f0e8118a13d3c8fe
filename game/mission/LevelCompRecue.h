#pragma once
// On the rescue completion panel: the first time it is shown, advances the rescue progress.
#include "engine/core/Core.h"

namespace sky {

class LevelCompRecue : public Behaviour {
  public:
    static void registerType();

    void start() override;
};

}  // namespace sky
