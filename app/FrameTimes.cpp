/*
 * Works out the median and the maximum of the recorded frame durations.
 */
#include "app/FrameTimes.h"

#include <algorithm>

namespace sky {

std::int64_t FrameTimes::medianMicros() const {
    if (micros_.empty()) return 0;
    // nth_element reorders its range, so it works on a copy and the recorded order stays.
    std::vector<std::int64_t> sorted = micros_;
    const std::size_t mid = sorted.size() / 2;
    std::nth_element(sorted.begin(), sorted.begin() + mid, sorted.end());
    const std::int64_t upper = sorted[mid];
    if (sorted.size() % 2 == 1) return upper;
    // Everything before `mid` is now no larger than `upper`, so its maximum is the lower middle:
    // 10, 40, 20, 30 gives 30 and 20, so 25.
    const std::int64_t lower = *std::max_element(sorted.begin(), sorted.begin() + mid);
    return (lower + upper) / 2;
}

std::int64_t FrameTimes::maxMicros() const {
    return micros_.empty() ? 0 : *std::max_element(micros_.begin(), micros_.end());
}

}  // namespace sky
