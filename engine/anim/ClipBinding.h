#pragma once
// The objects a clip's tracks drive under one animated object, found by path on first use and kept
// as handles, so posing a clip every frame looks nothing up by name.
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Object.h"

namespace sky {

class GameObject;

class ClipBinding {
  public:
    /// Applies the clip's pose at `time` seconds to the objects under `root`. A track whose path
    /// names no object is reported once, with the clip and the track, and skipped from then on; so is
    /// a track whose object has been destroyed.
    void pose(const AnimationClip& clip, GameObject& root, float time);
    /// Forgets the targets; the next pose finds them again.
    void reset() { bound_ = false; }

  private:
    void bind(const AnimationClip& clip, GameObject& root);

    std::vector<Ref<GameObject>> targets_;  // one per track; absent when not found
    bool bound_ = false;
};

}  // namespace sky
