#pragma once
// Where a clip is in its playback: one per clip of an Animation, one per layer of an Animator.
#include "engine/anim/AnimationClip.h"

namespace sky {

/// Ends closer than this (seconds) count as reached, so frame times that add up to a clip's length
/// with rounding error still finish it in that frame.
constexpr float kClipEndTolerance = 1e-4f;

struct ClipState {
    /// Playback rate; negative plays backwards, 0 holds.
    float speed = 1;
    /// Seconds into the clip, 0 … length.
    float time = 0;
    bool playing = false;
    /// PingPong only: on the way back from the far end.
    bool returning = false;
};

/// Moves `state` on by `dt` game seconds times its speed, under the clip's wrap mode, and returns
/// whether it plays on. Only a Once clip stops, at the end it runs toward: time = length going forward,
/// 0 going backwards.
bool advanceClip(const AnimationClip& clip, ClipState& state, float dt);

/// A Once or ClampForever clip that sits at the end its speed runs toward goes back to the other end,
/// so playing a finished clip again plays it again. Other states are left alone.
void rewindIfFinished(const AnimationClip& clip, ClipState& state);

/// `time` brought into the clip: wrapped for a Loop clip, clamped to 0 … length otherwise.
float settleTime(const AnimationClip& clip, float time);

/// Time as a fraction of the clip's length (0 for a clip of no length).
inline float normalizedTimeOf(const AnimationClip& clip, const ClipState& state) {
    return clip.length > 0 ? state.time / clip.length : 0.0f;
}

}  // namespace sky
