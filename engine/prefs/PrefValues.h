#pragma once
// The in-memory form of the preferences: key -> 32-bit integer or text. The hash and equality are
// transparent so lookups by string_view find a key without building a std::string.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

namespace sky {

using PrefValue = std::variant<std::int32_t, std::string>;

struct PrefKeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
};

using PrefMap = std::unordered_map<std::string, PrefValue, PrefKeyHash, std::equal_to<>>;

}  // namespace sky
