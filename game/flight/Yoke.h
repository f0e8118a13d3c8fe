#pragma once
// The cockpit control column: slides along its pitch axis and rolls about its roll axis with the
// control pad's steering vector.
#include "engine/core/Core.h"
#include "game/flight/Aircraft_Handle.h"

namespace sky {

class Yoke : public Behaviour {
  public:
    static void registerType();

    Ref<Aircraft_Handle> ah;
    /// Metres of slide per unit of vertical input.
    float MaxPitchTranslationMeters = 0.3f;
    /// Degrees of roll per unit of sideways input.
    float MaxRollDeflectionDegrees = 30;
    /// Slide direction in the parent's frame; made unit length at start.
    Vec3 PitchAxis{0, 0.3f, 0};
    /// Roll axis in the yoke's own frame; made unit length at start.
    Vec3 RollAxis{0, 0, 1};
    Vec3 InitialPosition{0, 0, 0};
    Quat InitialRotation{1, 0, 0, 0};
    /// Current roll, degrees.
    float roll = 0;
    /// Current slide, metres.
    float pitch = 0;

    void start() override;
    void update() override;
};

}  // namespace sky
