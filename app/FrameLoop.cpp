#include "app/FrameLoop.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"

#ifdef __EMSCRIPTEN__
#include "app/web/BrowserFrame.h"
#endif

namespace sky {

// Reserves room for the timings up front, capped at 262144 so that a huge limit does not claim
// memory for frames that may never run.
FrameLoop::FrameLoop(float frameSeconds, std::optional<std::int64_t> limit)
    : frameSeconds_(frameSeconds),
      limit_(limit),
      times_(limit ? std::size_t(std::min<std::int64_t>(*limit, 1 << 18)) : std::size_t(1) << 16) {}

FrameStatus FrameLoop::step() {
    if (limitReached()) return FrameStatus::LimitReached;
    const auto begin = std::chrono::steady_clock::now();
    Runtime::frame(frameSeconds_);
    const auto end = std::chrono::steady_clock::now();
    times_.record(std::chrono::duration_cast<std::chrono::microseconds>(end - begin).count());
    ++frames_;
    loadFailure_ = SceneManager::takeLoadFailure();  // already an error line; the game answers it
#ifdef __EMSCRIPTEN__
    // A page must hand each frame to the browser to have it shown (and to stay responsive).
    awaitBrowserFrame();
#endif
    return FrameStatus::Ran;
}

namespace {

std::int64_t framesCovering(double seconds, float frameSeconds) {
    if (!(seconds > 0)) return 0;
    // The tolerance keeps 0.5 s at 60 fps at 30 frames despite the rounding of 1/60 to a float.
    const double frames = std::ceil(seconds / double(frameSeconds) - 1e-4);
    // Beyond what a 64-bit count holds (a scenario may wait 1e300 s) the conversion would be undefined.
    constexpr double kCountable = 9.2e18;
    return frames < kCountable ? std::int64_t(frames) : std::numeric_limits<std::int64_t>::max();
}

}  // namespace

std::int64_t FrameLoop::framesFor(double seconds) const {
    return framesCovering(seconds, frameSeconds_);
}

std::optional<std::int64_t> frameLimitOf(std::optional<std::int64_t> frames, std::optional<double> seconds,
                                         float frameSeconds) {
    std::optional<std::int64_t> limit = frames;
    if (seconds) {
        const std::int64_t bySeconds = framesCovering(*seconds, frameSeconds);
        // With 100 frames and 1 s at 60 fps, the result is min(100, 60) = 60.
        limit = limit ? std::min(*limit, bySeconds) : bySeconds;
    }
    return limit;
}

}  // namespace sky
