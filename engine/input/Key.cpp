/*
 * Converts keys to and from text with two constant tables: one indexed by the enum value, one of
 * alternative spellings. Reading a name tries the first table, then the second, so both directions
 * agree on the main names.
 */
#include "engine/input/Key.h"

#include <array>
#include <utility>

#include "engine/core/NamedValues.h"

namespace sky {
namespace {

// clang-format off
constexpr std::array<std::string_view, kKeyCount> kNames = {
    "Escape", "Backspace", "Return", "Space", "Tab",
    "Left", "Right", "Up", "Down",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
};
// A missing name would leave the last element empty and stop the build here. Two swapped names in
// the middle still pass, so a new key needs the same position in both lists.
static_assert(kNames.back() == "F12", "key names must follow the order of Key");

constexpr std::array<std::pair<std::string_view, Key>, 16> kAliases = {{
    {"LeftArrow", Key::Left}, {"RightArrow", Key::Right}, {"UpArrow", Key::Up}, {"DownArrow", Key::Down},
    {"Enter", Key::Return}, {"Esc", Key::Escape},
    {"Alpha0", Key::Digit0}, {"Alpha1", Key::Digit1}, {"Alpha2", Key::Digit2}, {"Alpha3", Key::Digit3},
    {"Alpha4", Key::Digit4}, {"Alpha5", Key::Digit5}, {"Alpha6", Key::Digit6}, {"Alpha7", Key::Digit7},
    {"Alpha8", Key::Digit8}, {"Alpha9", Key::Digit9},
}};
// clang-format on

}  // namespace

std::string_view keyName(Key key) {
    // A negative value becomes huge as size_t, so one comparison covers both ends.
    auto index = std::size_t(key);
    return index < kKeyCount ? kNames[index] : std::string_view("?");
}

std::optional<Key> keyFromName(std::string_view name) {
    for (std::size_t i = 0; i < kKeyCount; ++i)
        if (sameIgnoringCase(name, kNames[i])) return Key(i);
    for (const auto& [alias, key] : kAliases)
        if (sameIgnoringCase(name, alias)) return key;
    return std::nullopt;
}

}  // namespace sky
