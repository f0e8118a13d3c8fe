#pragma once
// Enumerations written in scene files by name ("solidColor", "leftToRight"): one list of names per
// enumeration, in the order of its values.
#include <span>
#include <string>
#include <string_view>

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

}  // namespace sky
