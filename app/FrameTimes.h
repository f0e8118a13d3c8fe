#pragma once
// Wall-clock durations of the frames of a run, for the report.
#include <cstdint>
#include <vector>

namespace sky {

class FrameTimes {
  public:
    /// Room for this many frames before recording allocates again.
    explicit FrameTimes(std::size_t expected = 1 << 16) { micros_.reserve(expected); }

    void record(std::int64_t micros) { micros_.push_back(micros < 0 ? 0 : micros); }
    std::size_t count() const { return micros_.size(); }
    /// The middle duration (mean of the two middle ones for an even count); 0 without frames.
    std::int64_t medianMicros() const;
    std::int64_t maxMicros() const;

  private:
    std::vector<std::int64_t> micros_;
};

}  // namespace sky
