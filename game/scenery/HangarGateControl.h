#pragma once
// Poses a hangar gate: animator state "gateDoorControl" on layer 0 held at `gateDoorControl`
// (normalised time 0 … 1).
#include "engine/anim/Animator.h"
#include "engine/core/Core.h"

namespace sky {

class HangarGateControl : public Behaviour {
  public:
    static void registerType();

    /// The animator of this object, taken before the first frame.
    Ref<Animator> m_Animator;
    float gateDoorControl = 0;

    void start() override;
    void update() override;

  private:
    bool missing_ = false;  // the animator has no such state; reported once
};

}  // namespace sky
