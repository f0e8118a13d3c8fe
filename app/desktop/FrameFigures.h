#pragma once
// What a windowed run costs, measured by the run itself: CPU time per frame (every thread of the
// process, the GL driver's included), frames per second, draws and triangles per frame, and frames
// that took longer than 33 ms from the one before (below 30 fps). Feeds the --report line and the
// on-screen counter; steady frames allocate nothing.
#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string_view>

#include "app/desktop/RenderStats.h"

namespace sky {

class FrameFigures {
  public:
    /// Times in seconds on any fixed clock; `cpu` is the process's CPU time.
    void start(double wall, double cpu);
    /// At the end of each frame (after the swap), with what it drew.
    void frame(double wall, double cpu, const RenderStats& drawn);

    std::int64_t frames() const { return frames_; }
    double cpuMsPerFrame() const;
    double fps() const;
    double drawCallsPerFrame() const;
    double trianglesPerFrame() const;
    std::int64_t slowFrames() const { return slow_; }
    /// "fps 60.0  draws 84  triangles 22600", over the last half second; empty before the first.
    std::string_view counter() const { return std::string_view(counter_.data(), counterLength_); }

    /// Adds "cpu_ms_per_frame", "fps", "draw_calls", "triangles" and "frames_over_33ms".
    void addTo(nlohmann::ordered_json& report) const;

    static constexpr double kSlowFrameSeconds = 0.033;

  private:
    double startWall_ = 0, startCpu_ = 0, lastWall_ = 0, lastCpu_ = 0;
    std::int64_t frames_ = 0, slow_ = 0, drawCalls_ = 0, triangles_ = 0;
    double windowWall_ = 0;
    std::int64_t windowFrames_ = 0;
    std::array<char, 96> counter_{};
    std::size_t counterLength_ = 0;
};

}  // namespace sky
