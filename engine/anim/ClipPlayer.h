#pragma once
// Base of the components that play clips (Animation, Animator). While enabled on an active object a
// player takes part in the animation step of each frame, which runs after the frame's scheduled calls
// and routines and before lateUpdate: it moves its clips on by the frame's game time and poses them.
// A clip started in update or by a scheduled call therefore moves already in that frame.
#include "engine/core/Behaviour.h"

namespace sky {

class ClipPlayer : public Behaviour {
  public:
    /// The animation step: move on by `dt` game seconds and pose.
    virtual void advance(float dt) = 0;

    void onEnable() final;
    void onDisable() final;

  protected:
    /// Runs when the player becomes enabled and active, after it has joined the animation step.
    virtual void whenEnabled() {}
};

}  // namespace sky
