#pragma once
// Follows fingers from one read to the next and gives each frame's touches their phase, movement and
// tap count.
#include <array>
#include <glm/vec2.hpp>
#include <span>

#include "engine/input/InputSource.h"
#include "engine/input/Touch.h"

namespace sky {

class TouchTracker {
  public:
    /// Works out this frame's touches from `frame.contacts`; `now` is unscaled seconds since the start.
    void update(const RawInput& frame, float now);
    /// This frame's touches, in the order their fingers went down.
    std::span<const Touch> touches() const { return {touches_.data(), std::size_t(count_)}; }
    void clear();

    /// A tap is a touch lifted within this time of going down; the next press continues the count when
    /// it comes within this time of the lift.
    static constexpr float kTapSeconds = 0.3f;
    /// How far (pixels) a tap may wander, and how near the next press must land, to count as the same spot.
    static constexpr float kTapRadius = 60.0f;

  private:
    struct Finger {
        float beganAt = 0.0f;
        glm::vec2 beganWhere{0.0f};
    };
    struct LastTap {
        bool valid = false;
        glm::vec2 where{0.0f};
        float endedAt = 0.0f;
        int count = 0;
    };

    void continueFinger(int index, const FingerContact* contact, float now);
    void beginFinger(const FingerContact& contact, float now);
    int tapCountFor(glm::vec2 where, float now) const;

    std::array<Touch, kMaxTouches> touches_{};
    std::array<Finger, kMaxTouches> fingers_{};
    int count_ = 0;
    LastTap lastTap_;
};

}  // namespace sky
