/*
 * Evaluates keyframed tracks at a given time and names the wrap modes. Both samplers find the
 * surrounding keys with findSegment, then blend the values there, as plain floats or as rotations.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cassert>

namespace sky {
namespace {

// The keys on either side of `time` and how far between them it lies (0 … 1). Before the first key
// both are the first, after the last both are the last.
struct Segment {
    int from = 0;
    int to = 0;
    float t = 0;
};

Segment findSegment(const std::vector<float>& times, float time) {
    assert(!times.empty());
    // Finds the first key strictly later than time, so t1 exceeds t0 and the division below cannot
    // be by zero. With keys at 0, 1, 1, 2, time 1 picks the second key at 1, which makes the jump.
    const auto after = std::upper_bound(times.begin(), times.end(), time);
    const int next = int(after - times.begin());
    if (next == 0) return {0, 0, 0};
    if (next == int(times.size())) return {next - 1, next - 1, 0};
    const float t0 = times[next - 1];
    const float t1 = times[next];
    return {next - 1, next, (time - t0) / (t1 - t0)};
}

}  // namespace

void AnimationTrack::sample(float time, float* out) const {
    const Segment s = findSegment(times, time);
    const float* a = &values[std::size_t(s.from) * valueCount];
    const float* b = &values[std::size_t(s.to) * valueCount];
    // A flag has no halfway value, so t is ignored.
    if (property == TrackProperty::Active) {
        out[0] = a[0];
        return;
    }
    for (int i = 0; i < valueCount; ++i) out[i] = a[i] + (b[i] - a[i]) * s.t;
}

Quat AnimationTrack::sampleRotation(float time) const {
    assert(valueCount == 3);
    const Segment s = findSegment(times, time);
    const float* a = &values[std::size_t(s.from) * 3];
    const float* b = &values[std::size_t(s.to) * 3];
    const Quat qa = quatFromEuler({a[0], a[1], a[2]});
    // Outside the keys, or exactly on the last one, there is nothing to blend.
    if (s.from == s.to) return qa;
    return glm::slerp(qa, quatFromEuler({b[0], b[1], b[2]}), s.t);
}

const char* wrapModeName(WrapMode mode) {
    switch (mode) {
        case WrapMode::Once:
            return "Once";
        case WrapMode::Loop:
            return "Loop";
        case WrapMode::PingPong:
            return "PingPong";
        case WrapMode::ClampForever:
            return "ClampForever";
    }
    return "Once";
}

}  // namespace sky
