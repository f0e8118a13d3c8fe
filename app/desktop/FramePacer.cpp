/*
 * tick() stamps the frame's start and returns the clamped time since the last stamp;
 * waitForNextFrame() sleeps until one frame after that stamp, so time spent working shortens the
 * sleep.
 */
#include "app/desktop/FramePacer.h"

#include <algorithm>
#include <thread>

namespace sky {

float FramePacer::tick(int fps) {
    const Clock::time_point now = Clock::now();
    float dt = 1.0f / float(std::max(1, fps));
    if (started_) dt = std::chrono::duration<float>(now - last_).count();
    started_ = true;
    last_ = now;
    return std::clamp(dt, 0.0f, kMaxFrameSeconds);
}

void FramePacer::waitForNextFrame(int fps) const {
    if (fps <= 0) return;
    const auto due =
        last_ + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
    std::this_thread::sleep_until(due);
}

}  // namespace sky
