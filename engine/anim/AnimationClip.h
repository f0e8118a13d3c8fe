#pragma once
// A keyframed clip: tracks that move parts of an animated object over a length of seconds.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace sky {

/// What a clip does at its ends. Once stops at the end it runs toward; Loop starts over; PingPong
/// turns round at each end; ClampForever keeps playing and holds the end pose.
enum class WrapMode { Once, Loop, PingPong, ClampForever };

/// What a track drives. Transform and active-flag tracks are applied by this module; Generic ones
/// go through the setters of AnimationProperties (UI anchored position, colour, alpha, slider value…).
enum class TrackProperty { LocalPosition, LocalEuler, LocalRotation, LocalScale, Active, Generic };

/// Most floats one key may carry.
constexpr int kMaxTrackValues = 16;

struct AnimationTrack {
    /// Child path from the animated object, "/"-separated; empty is the object itself.
    std::string path;
    /// The property as named in files ("localEuler", "anchoredPosition"…).
    std::string propertyName;
    TrackProperty property = TrackProperty::LocalPosition;
    /// AnimationProperties id of a Generic track, −1 otherwise.
    int genericId = -1;
    /// Floats per key: 3 for the transform properties (Euler degrees for both rotations), 1 for the
    /// active flag, the registered count for generic ones.
    int valueCount = 0;
    /// Key times in seconds, in time order; two keys may share a time to make a jump.
    std::vector<float> times;
    /// `valueCount` floats per key.
    std::vector<float> values;

    int keyCount() const { return int(times.size()); }
    /// The track's `valueCount` values at `time` seconds: linear between keys (the active flag steps,
    /// holding each key until the next), the first key's before it and the last key's after it.
    void sample(float time, float* out) const;
    /// A localRotation track's rotation at `time`: the shorter way round between the keys' rotations.
    Quat sampleRotation(float time) const;
};

struct AnimationClip {
    std::string name;
    /// Seconds; the time a clip played at speed 1 takes from its start to its end.
    float length = 0;
    WrapMode wrap = WrapMode::Once;
    std::vector<AnimationTrack> tracks;
};

const char* wrapModeName(WrapMode mode);

}  // namespace sky
