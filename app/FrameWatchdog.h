#pragma once
// Ends the process when a frame does not return in time. The game itself is one thread; this watcher
// runs beside it only in test runs (the monkey), where a hang must fail instead of waiting forever.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

namespace sky {

class FrameWatchdog {
  public:
    /// `seconds` of wall-clock time a frame may take; the watcher writes one line to stderr naming the
    /// frame and ends the process with status 1 when one takes longer.
    explicit FrameWatchdog(double seconds);
    ~FrameWatchdog();
    FrameWatchdog(const FrameWatchdog&) = delete;
    FrameWatchdog& operator=(const FrameWatchdog&) = delete;

    /// Call before each frame with its number.
    void beat(std::int64_t frame);

  private:
    void watch();

    const double seconds_;
    std::atomic<std::int64_t> frame_{-1};
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stop_ = false;
    std::thread thread_;
};

}  // namespace sky
