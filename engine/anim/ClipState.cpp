/*
 * Moves a clip's playback time on, rewinds it and brings it into range, following the clip's wrap
 * mode. The functions keep nothing themselves: the caller owns the ClipState, and advanceClip
 * changes only its time and returning, leaving playing to the caller.
 */
#include "engine/anim/ClipState.h"

#include <algorithm>
#include <cmath>

namespace sky {
namespace {

// Uses floor rather than fmod so a negative t, from backwards play, wraps up into the period: t =
// -0.25 with period 1 gives 0.75.
float wrapInto(float t, float period) {
    return t - period * std::floor(t / period);
}

}  // namespace

bool advanceClip(const AnimationClip& clip, ClipState& s, float dt) {
    const float length = clip.length;
    const float step = dt * s.speed;
    switch (clip.wrap) {
        case WrapMode::Once: {
            const float t = s.time + step;
            // The sign of step picks the end that counts, so a clip at time 0 can start forward.
            // With step 0 neither test holds and the clip plays on.
            if (step > 0 && t >= length - kClipEndTolerance) {
                s.time = length;
                return false;
            }
            if (step < 0 && t <= kClipEndTolerance) {
                s.time = 0;
                return false;
            }
            s.time = std::clamp(t, 0.0f, length);
            return true;
        }
        case WrapMode::ClampForever:
            s.time = std::clamp(s.time + step, 0.0f, length);
            return true;
        case WrapMode::Loop:
            s.time = length > 0 ? wrapInto(s.time + step, length) : 0.0f;
            return true;
        case WrapMode::PingPong: {
            if (length <= 0) {
                s.time = 0;
                return true;
            }
            // Unfolded, the back leg continues the forward one: 0 … length … 2 × length.
            const float unfolded = s.returning ? 2 * length - s.time : s.time;
            // With length 1, time 0.9 going forward and step 0.3, u is 1.2: past the length, so
            // the clip is now returning and its time is 0.8.
            const float u = wrapInto(unfolded + step, 2 * length);
            s.returning = u > length;
            s.time = s.returning ? 2 * length - u : u;
            return true;
        }
    }
    return true;
}

void rewindIfFinished(const AnimationClip& clip, ClipState& s) {
    if (clip.wrap != WrapMode::Once && clip.wrap != WrapMode::ClampForever) return;
    // A backwards clip still at time 0 also counts as finished, so it starts from its length.
    if (s.speed > 0 && s.time >= clip.length - kClipEndTolerance)
        s.time = 0;
    else if (s.speed < 0 && s.time <= kClipEndTolerance)
        s.time = clip.length;
}

float settleTime(const AnimationClip& clip, float time) {
    if (clip.wrap == WrapMode::Loop) return clip.length > 0 ? wrapInto(time, clip.length) : 0.0f;
    return std::clamp(time, 0.0f, clip.length);
}

}  // namespace sky
