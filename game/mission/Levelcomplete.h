#pragma once
// On the missions completion panel: the first time it is shown, advances the missions progress.
#include "engine/core/Core.h"

namespace sky {

class Levelcomplete : public Behaviour {
  public:
    static void registerType();

    void start() override;
};

}  // namespace sky
