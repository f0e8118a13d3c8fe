#pragma once
// Keys the game and its tools read. The device's back button arrives as Escape.
#include <cstddef>
#include <optional>
#include <string_view>

namespace sky {

// clang-format off
enum class Key {
    Escape, Backspace, Return, Space, Tab,
    Left, Right, Up, Down,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
};
// clang-format on

inline constexpr std::size_t kKeyCount = std::size_t(Key::F12) + 1;

/// The name scenario files use: "Escape", "Space", "Left", "W", "0", "F11" ...
std::string_view keyName(Key key);

/// Accepts the names of `keyName` and the aliases "LeftArrow" (etc.), "Enter", "Esc", "Alpha0".."Alpha9",
/// in any letter case. Empty when the name is not a key, so the caller can say where it came from.
std::optional<Key> keyFromName(std::string_view name);

}  // namespace sky
