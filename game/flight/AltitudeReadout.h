#pragma once
// The HUD's altitude read-out beside the speed: the flown aircraft's height in whole metres, so a
// new player can judge a climb to the next ring.
#include <limits>

#include "engine/core/Core.h"
#include "engine/ui/Text.h"

namespace sky {

class AltitudeReadout : public Behaviour {
  public:
    static void registerType();

    Ref<Text> text;

    void update() override;

  private:
    int shown_ = std::numeric_limits<int>::min();
};

}  // namespace sky
