#pragma once
// On the training completion panel: the first time it is shown, advances the training progress.
#include "engine/core/Core.h"

namespace sky {

class Levelcomplete_trainny : public Behaviour {
  public:
    static void registerType();

    void start() override;
};

}  // namespace sky
