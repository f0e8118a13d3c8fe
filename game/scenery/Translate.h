#pragma once
// A drifting prop: every frame it turns about its own axes, then moves along them, by fixed
// amounts per frame.
#include "engine/core/Core.h"

namespace sky {

class Translate : public Behaviour {
  public:
    static void registerType();

    // Degrees per frame.
    float RotationSpeedX = 0;
    float RotationSpeedY = 0;
    float RotationSpeedZ = 0;
    // Units per frame.
    float TranslationSpeedX = 0;
    float TranslationSpeedY = 0;
    float TranslationSpeedZ = 0;

    void update() override;
};

}  // namespace sky
