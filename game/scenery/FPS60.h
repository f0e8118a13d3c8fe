#pragma once
// Asks phones and tablets for a high frame rate (300 frames per second) when it is made; desktops
// keep their own.
#include "engine/core/Core.h"

namespace sky {

class FPS60 : public Behaviour {
  public:
    static void registerType();

    static constexpr int kMobileFrameRate = 300;

    void awake() override;
};

}  // namespace sky
