#pragma once
// A turntable: turns a displayed aircraft about its local y axis at 50 degrees per second of game time.
#include "engine/core/Core.h"

namespace sky {

class HeliGhumayoo : public Behaviour {
  public:
    static void registerType();
    static constexpr float kDegreesPerSecond = 50;

    /// The object to turn.
    Ref<GameObject> fly;

    void update() override;
};

}  // namespace sky
