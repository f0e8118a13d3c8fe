#pragma once
// Axes a rigid body may not move along or turn about (world axes), as a set of bits.
// In scene files: a name or a list of names, e.g. "FreezeAll" or ["FreezePositionY", "FreezeRotation"].
#include <cstdint>
#include <string>

#include "engine/core/FieldCodec.h"

namespace sky {

enum class RigidbodyConstraints : std::uint8_t {
    None = 0,
    FreezePositionX = 1 << 0,
    FreezePositionY = 1 << 1,
    FreezePositionZ = 1 << 2,
    FreezeRotationX = 1 << 3,
    FreezeRotationY = 1 << 4,
    FreezeRotationZ = 1 << 5,
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    FreezeAll = FreezePosition | FreezeRotation,
};

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return RigidbodyConstraints(std::uint8_t(a) | std::uint8_t(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
    return RigidbodyConstraints(std::uint8_t(a) & std::uint8_t(b));
}
/// True when every bit of `flags` is in `set`.
constexpr bool hasAll(RigidbodyConstraints set, RigidbodyConstraints flags) {
    return (set & flags) == flags;
}

std::string decodeValue(const Json& j, RigidbodyConstraints& out, DecodeContext&);
/// The shortest list of names for the set ("FreezeAll", ["FreezePosition", "FreezeRotationY"], []).
Json encodeValue(RigidbodyConstraints v);

}  // namespace sky
