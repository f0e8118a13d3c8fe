/*
 * Adds up draws, triangles and slow frames from start() to the latest frame(), and turns the sums
 * into averages only when they are asked for. start() comes first, since the overall rates are
 * measured from its clock readings. A shorter window runs alongside and rewrites the counter text
 * in a fixed buffer each time it closes.
 */
#include "app/desktop/FrameFigures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace sky {
namespace {

constexpr double kCounterSeconds = 0.5;

// To `places` decimals; dividing by a whole power of ten keeps the JSON free of binary tails.
double rounded(double value, int places) {
    const double scale = std::pow(10.0, places);
    return std::round(value * scale) / scale;
}

}  // namespace

void FrameFigures::start(double wall, double cpu) {
    *this = FrameFigures();
    startWall_ = lastWall_ = windowWall_ = wall;
    startCpu_ = lastCpu_ = cpu;
}

void FrameFigures::frame(double wall, double cpu, const RenderStats& drawn) {
    // Compared before lastWall_ moves on; the first frame is measured from start().
    if (wall - lastWall_ > kSlowFrameSeconds) ++slow_;
    lastWall_ = wall;
    lastCpu_ = cpu;
    ++frames_;
    drawCalls_ += drawn.drawCalls;
    triangles_ += drawn.triangles;
    ++windowFrames_;
    if (wall - windowWall_ < kCounterSeconds) return;
    // Divides by the real span, which usually overshoots the half second: 13 frames over 0.52 s
    // give 25.0.
    const double rate = double(windowFrames_) / (wall - windowWall_);
    const int length = std::snprintf(counter_.data(), counter_.size(), "fps %.1f  draws %d  triangles %lld",
                                     rate, drawn.drawCalls, static_cast<long long>(drawn.triangles));
    // snprintf returns the length it wanted, which can exceed the buffer, so it is capped at 95;
    // an error leaves the counter empty.
    counterLength_ = length > 0 ? std::min(std::size_t(length), counter_.size() - 1) : 0;
    windowWall_ = wall;
    windowFrames_ = 0;
}

double FrameFigures::cpuMsPerFrame() const {
    return frames_ > 0 ? (lastCpu_ - startCpu_) * 1000.0 / double(frames_) : 0.0;
}

double FrameFigures::fps() const {
    const double seconds = lastWall_ - startWall_;
    return frames_ > 0 && seconds > 0 ? double(frames_) / seconds : 0.0;
}

double FrameFigures::drawCallsPerFrame() const {
    return frames_ > 0 ? double(drawCalls_) / double(frames_) : 0.0;
}

double FrameFigures::trianglesPerFrame() const {
    return frames_ > 0 ? double(triangles_) / double(frames_) : 0.0;
}

void FrameFigures::addTo(nlohmann::ordered_json& report) const {
    report["cpu_ms_per_frame"] = rounded(cpuMsPerFrame(), 3);
    report["fps"] = rounded(fps(), 2);
    report["draw_calls"] = rounded(drawCallsPerFrame(), 1);
    report["triangles"] = std::llround(trianglesPerFrame());
    report["frames_over_33ms"] = slow_;
}

}  // namespace sky
