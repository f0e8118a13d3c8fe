#pragma once
// The headless clock: frames of a fixed real duration, up to an optional limit, each timed on the
// wall clock. A scene load that fails during a frame does not stop the run: the error line is in the
// log and the game answers it (the player stays in the scene they were in), as in the window.
#include <cstdint>
#include <optional>
#include <string>

#include "app/FrameTimes.h"

namespace sky {

enum class FrameStatus {
    Ran,
    LimitReached,  ///< the run's --frames/--seconds are used up; no frame ran
};

class FrameLoop {
  public:
    /// `limit`: most frames the run may have; none means no limit.
    FrameLoop(float frameSeconds, std::optional<std::int64_t> limit);

    /// Runs one frame of Runtime::frame.
    FrameStatus step();

    float frameSeconds() const { return frameSeconds_; }
    std::int64_t frames() const { return frames_; }
    const std::optional<std::int64_t>& limit() const { return limit_; }
    bool limitReached() const { return limit_ && frames_ >= *limit_; }
    /// Whole frames that cover `seconds` of unscaled time (a partial frame counts as one).
    std::int64_t framesFor(double seconds) const;
    const FrameTimes& times() const { return times_; }
    /// The error line of a scene load that failed in the last frame (empty if none); the game has
    /// already answered it by taking the player back.
    const std::string& loadFailure() const { return loadFailure_; }

  private:
    float frameSeconds_;
    std::optional<std::int64_t> limit_;
    std::int64_t frames_ = 0;
    FrameTimes times_;
    std::string loadFailure_;
};

/// The frame limit that --frames and --seconds give together (the stricter one), if any.
std::optional<std::int64_t> frameLimitOf(std::optional<std::int64_t> frames, std::optional<double> seconds,
                                         float frameSeconds);

}  // namespace sky
