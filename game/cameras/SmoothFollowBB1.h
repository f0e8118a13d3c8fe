#pragma once
// A fixed-offset camera ahead of its target: after every frame it stands `distance` ahead along the
// target's forward direction and 7 units below, and looks back at the target.
#include "engine/core/Core.h"

namespace sky {

class SmoothFollowBB1 : public Behaviour {
  public:
    static void registerType();

    Ref<Transform> target;
    int distance = 0;

    static constexpr float kDrop = 7;

    void lateUpdate() override;
};

}  // namespace sky
