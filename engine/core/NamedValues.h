#pragma once
// Enumerations written in scene files by name ("solidColor", "leftToRight"): one list of names per
// enumeration, in the order of its values.
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/FieldCodec.h"

namespace sky {

/// ASCII letters compared without case.
bool sameIgnoringCase(std::string_view a, std::string_view b);

/// The position of `j`'s name in `names`, or an error naming the names that are allowed.
std::string decodeNameIndex(const Json& j, std::span<const std::string_view> names, bool ignoreCase,
                            std::size_t& index);

template <class E>
std::string decodeNamed(const Json& j, E& out, std::span<const std::string_view> names,
                        bool ignoreCase = false) {
    std::size_t index = 0;
    std::string error = decodeNameIndex(j, names, ignoreCase, index);
    if (error.empty()) out = E(index);
    return error;
}

template <class E>
Json encodeNamed(E value, std::span<const std::string_view> names) {
    return std::string(names[std::size_t(value)]);
}

/// The nine points of a box, upper left to lower right, as scene files name text anchors and
/// alignments.
inline constexpr std::array<std::string_view, 9> kBoxPointNames = {
    "upperLeft",   "upperCenter", "upperRight",  "middleLeft", "middleCenter",
    "middleRight", "lowerLeft",   "lowerCenter", "lowerRight"};

/// Specialised for each enumeration a scene file writes by name: `names`, an array in the order of
/// its values, and `ignoreCase`. The field codec then reads and writes it with no more code.
template <class E>
struct EnumNames;

template <class E>
concept WrittenByName = std::is_enum_v<E> && requires {
    EnumNames<E>::names;
    EnumNames<E>::ignoreCase;
};

template <WrittenByName E>
std::string decodeValue(const Json& j, E& out, DecodeContext&) {
    return decodeNamed(j, out, EnumNames<E>::names, EnumNames<E>::ignoreCase);
}

template <WrittenByName E>
Json encodeValue(E value) {
    return encodeNamed(value, EnumNames<E>::names);
}

}  // namespace sky
