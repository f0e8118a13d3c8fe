#pragma once
// A fixed-offset chase camera: after every frame it stands `distance` behind its target along the
// target's forward direction, shifted back further by a world offset, and looks at the target.
#include "engine/core/Core.h"

namespace sky {

class SmoothFollowBB : public Behaviour {
  public:
    static void registerType();

    Ref<Transform> target;
    int distance = 0;
    /// Offset subtracted from the camera's position, world axes.
    float RotationX = 0;
    float RotationY = 0;
    float RotationZ = 0;

    void lateUpdate() override;
};

/// The forward direction of `t` at length 1, or the zero vector when it has (almost) no length.
Vec3 unitForwardOf(const Transform& t);

}  // namespace sky
