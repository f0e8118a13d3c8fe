#pragma once
// The standard look-at camera: after every frame it turns towards its target, either at once or,
// with `smooth`, by spherical easing at `damping` (fraction per second).
#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"

namespace sky {

class SmoothLookAt : public Behaviour {
  public:
    static void registerType();

    Ref<Transform> target;
    float damping = 6;
    bool smooth = true;

    void lateUpdate() override;
};

}  // namespace sky
