#pragma once
// The standard chase camera: after every frame it stands `distance` behind its target on the
// target's heading and `height` above it, easing towards the target's heading at `rotationDamping`
// and towards the wanted height at `heightDamping` (fractions per second), and looks at the target.
#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"

namespace sky {

class SmoothFollow : public Behaviour {
  public:
    static void registerType();

    Ref<Transform> target;
    float distance = 10;
    float height = 5;
    float heightDamping = 2;
    float rotationDamping = 3;

    void lateUpdate() override;
};

}  // namespace sky
