#pragma once
// Poses an animated airport aircraft: each moving part is an animator state on its own layer, held
// at the normalised time its field gives (0 … 1), so changing a field moves the part.
#include <array>

#include "engine/anim/Animator.h"
#include "engine/core/Core.h"

namespace sky {

class AircraftControl : public Behaviour {
  public:
    static void registerType();

    /// The animator of this object, taken before the first frame.
    Ref<Animator> m_Animator;
    float gears = 0;
    float speedBrakes = 0;
    float flaps = 0;
    float thrustReverser = 0;
    float doors = 0;
    float ailerons = 0;

    void start() override;
    void update() override;

  private:
    /// Layers whose state the animator does not have; reported once, then left alone.
    std::array<bool, 6> missing_{};
};

}  // namespace sky
