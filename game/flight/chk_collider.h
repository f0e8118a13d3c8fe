#pragma once
// A sliding probe: moves sideways half a unit every frame and jumps back to a reference point when
// it touches an object tagged "Arrow".
#include "engine/core/Core.h"

namespace sky {

class chk_collider : public Behaviour {
  public:
    static void registerType();

    /// Where the probe goes back to.
    Ref<Transform> trnsfrm;

    /// Per frame, not per second, in the probe's own axes.
    static constexpr float kStep = 0.5f;

    void update() override;
    void onCollisionEnter(Collision& collision) override;
};

}  // namespace sky
