/*
 * Holds one process-wide clock that beginFrame advances and the getters only read, so readers
 * between two calls see the same deltas and times. A new time scale therefore reaches the deltas
 * from the next beginFrame on. Resetting the clock also drops the chosen scale and the requested
 * frame rate.
 */
#include "engine/core/Time.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace sky {
namespace {

struct Clock {
    float delta = 0;
    float unscaledDelta = 0;
    float smoothDelta = 0;
    double time = 0;
    double unscaledTime = 0;
    std::int64_t frames = 0;
    float scale = 1;
    int targetFps = -1;
};

Clock clock_;

}  // namespace

float Time::deltaTime() {
    return clock_.delta;
}
float Time::unscaledDeltaTime() {
    return clock_.unscaledDelta;
}
float Time::smoothDeltaTime() {
    return clock_.smoothDelta;
}
double Time::time() {
    return clock_.time;
}
double Time::unscaledTime() {
    return clock_.unscaledTime;
}
std::int64_t Time::frameCount() {
    return clock_.frames;
}
float Time::timeScale() {
    return clock_.scale;
}
int Time::targetFrameRate() {
    return clock_.targetFps;
}
void Time::setTargetFrameRate(int fps) {
    clock_.targetFps = fps;
}

void Time::setTimeScale(float scale) {
    if (!std::isfinite(scale) || scale < 0) {
        Log::error("CORE: time scale must be a finite number of 0 or more, got " + std::to_string(scale));
        return;
    }
    clock_.scale = scale;
}

void Time::beginFrame(float unscaledDt) {
    // A stall (debugger, window drag) must not turn into one huge step.
    if (!std::isfinite(unscaledDt) || unscaledDt < 0) unscaledDt = 0;
    // The clamped value feeds both running times: at scale 1, a 2 s stall moves each by 0.333.
    if (unscaledDt > 0.333f) unscaledDt = 0.333f;
    clock_.unscaledDelta = unscaledDt;
    clock_.delta = unscaledDt * clock_.scale;
    // Later frames close a fifth of the gap: 0.010 with a new delta of 0.020 gives 0.012. The
    // counter must still hold the old count here.
    clock_.smoothDelta =
        clock_.frames == 0 ? clock_.delta : clock_.smoothDelta + (clock_.delta - clock_.smoothDelta) * 0.2f;
    clock_.time += clock_.delta;
    clock_.unscaledTime += unscaledDt;
    ++clock_.frames;
}

void Time::reset() {
    clock_ = Clock{};
}

}  // namespace sky
