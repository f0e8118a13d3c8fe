#pragma once
// Plugs clip playback into the frame: after the scheduled calls and routines, every enabled player
// on an active object moves on by Time::deltaTime() (so a time scale of 0 freezes it) and poses.
#include <cstddef>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"

namespace sky {

class ClipPlayer;

class AnimationService final : public FrameService {
  public:
    static AnimationService& instance();

    void afterCalls() override;

    /// Players join while enabled and active (ClipPlayer does this); they step in the order they joined.
    void add(ClipPlayer& player);
    void remove(ClipPlayer& player);
    /// Drops every player (application start).
    void clear();
    std::size_t playerCount() const;

  private:
    AnimationService();

    std::vector<Ref<ClipPlayer>> players_;
    bool stepping_ = false;
    bool holes_ = false;  // players left during a step; compacted after it
};

}  // namespace sky
