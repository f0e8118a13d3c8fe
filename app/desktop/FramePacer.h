#pragma once
// Real frame time for the runtime (clamped, so a stall does not throw the game forward) and, when
// the driver gives no vsync, a sleep to the target frame rate.
#include <chrono>

namespace sky {

class FramePacer {
  public:
    using Clock = std::chrono::steady_clock;

    /// Seconds since the previous call (the first call gives one frame at `fps`), at most 0.333.
    float tick(int fps);
    /// Sleeps until one frame at `fps` has passed since the last tick.
    void waitForNextFrame(int fps) const;

    static constexpr float kMaxFrameSeconds = 0.333f;

  private:
    Clock::time_point last_{};
    bool started_ = false;
};

}  // namespace sky
