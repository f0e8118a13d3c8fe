#pragma once
// The preferences file format: one JSON object, each key holding a 32-bit integer or a text.
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/PrefValues.h"

namespace sky {

/// Fills `values` from the text of a preferences file. Returns an empty string when the text is a
/// valid file, else what is wrong with it (e.g. "not valid JSON at byte 12"); `values` is then partial.
/// A file that is whole but not clean (a key given twice: the last value counts; bytes after a NUL
/// that ends the object) still loads, and each such flaw is added to `notes`.
std::string parsePrefs(std::string_view text, PrefMap& values, std::vector<std::string>* notes = nullptr);

/// At least the bytes that `formatPrefs` spends on one entry; never less, so a store whose entries stay
/// under a limit gives a file under it.
std::uintmax_t formattedEntryBound(std::string_view key, const PrefValue& value);
/// At least the bytes of `text` written as a JSON text, quotes included.
std::uintmax_t formattedTextBound(std::string_view text);
/// The same for the braces around the entries.
inline constexpr std::uintmax_t kFormattedFrameBytes = 4;  // "{\n" and "}\n"

/// The file text for `values`: keys sorted, so equal stores give equal files.
std::string formatPrefs(const PrefMap& values);

nlohmann::json prefsToJson(const PrefMap& values);

}  // namespace sky
