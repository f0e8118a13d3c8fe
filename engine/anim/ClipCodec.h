#pragma once
// Clips in scene and prefab files:
//
//   {"name": "GearRaise", "length": 1.0, "wrap": "Once",
//    "tracks": [{"path": "Gear", "property": "localEuler", "keys": [[0, [0, 0, 0]], [1, [90, 0, 0]]]},
//               {"path": "Gear/Door", "property": "active", "keys": [[0, true], [0.5, false]]}]}
//
// "length" may be left out: it is then the time of the latest key. "wrap" is Once, Loop, PingPong or
// ClampForever (Once when left out). A track's "path" is "" (the animated object) when left out. A key is
// [time, value]: a number or true/false for one value, a list of numbers otherwise. Errors name the clip
// and the track.
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/FieldCodec.h"

namespace sky {

std::string decodeValue(const Json& j, WrapMode& out, DecodeContext& ctx);
Json encodeValue(WrapMode mode);

std::string decodeValue(const Json& j, AnimationClip& out, DecodeContext& ctx);
Json encodeValue(const AnimationClip& clip);

/// A clip list, whose names must differ (clips are played by name).
std::string decodeValue(const Json& j, std::vector<AnimationClip>& out, DecodeContext& ctx);

/// Reads one clip outside a scene file (tests, tools, code that builds clips).
std::string parseClip(const Json& j, AnimationClip& out);

}  // namespace sky
