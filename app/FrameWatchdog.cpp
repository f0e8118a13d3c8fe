/*
 * A second thread wakes once per period and compares the frame number last given to beat() with
 * the one it saw at the wake before; an unchanged number ends the process.
 */
#include "app/FrameWatchdog.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace sky {

FrameWatchdog::FrameWatchdog(double seconds) : seconds_(seconds), thread_([this] { watch(); }) {}

FrameWatchdog::~FrameWatchdog() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void FrameWatchdog::beat(std::int64_t frame) {
    frame_.store(frame, std::memory_order_relaxed);
}

void FrameWatchdog::watch() {
    const auto period = std::chrono::duration<double>(seconds_);
    std::unique_lock lock(mutex_);
    std::int64_t seen = frame_.load(std::memory_order_relaxed);
    while (!stop_) {
        if (wake_.wait_for(lock, period, [this] { return stop_; })) return;
        const std::int64_t now = frame_.load(std::memory_order_relaxed);
        // The number is -1 until the first beat, so time before it never counts. A beat just after
        // one wake is first seen at the next, so ending can take nearly two periods.
        if (now == seen && now >= 0) {
            std::fprintf(stderr, "skyroute: frame %lld did not return within %g s\n", (long long)now,
                         seconds_);
            std::fflush(stderr);
            std::_Exit(1);
        }
        seen = now;
    }
}

}  // namespace sky
