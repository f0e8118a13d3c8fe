#pragma once
// The states of an Animator layer, as written in files:
//
//   {"name": "Gears", "defaultState": "gears",
//    "states": [{"name": "gears", "speed": 0, "clip": {"name": "gears", "length": 1, "tracks": […]}}]}
//
// Each state carries its clip (ClipCodec.h). "speed" is 1 when left out; "defaultState" is the first
// state when left out. State names within a layer must differ.
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/FieldCodec.h"

namespace sky {

struct AnimatorState {
    std::string name;
    AnimationClip clip;
    /// Playback rate of the state; 0 makes it a pose picked by normalised time.
    float speed = 1;
};

struct AnimatorLayer {
    std::string name;
    std::vector<AnimatorState> states;
    /// The state the layer enters when the Animator becomes enabled; empty for the first state.
    std::string defaultState;

    /// Index of a state by name, −1 when none.
    int stateIndex(std::string_view state) const;
    /// Index of the state entered on enable, −1 for a layer without states.
    int defaultIndex() const;
};

std::string decodeValue(const Json& j, AnimatorState& out, DecodeContext& ctx);
Json encodeValue(const AnimatorState& state);
std::string decodeValue(const Json& j, AnimatorLayer& out, DecodeContext& ctx);
Json encodeValue(const AnimatorLayer& layer);

}  // namespace sky
