#pragma once
// The preferences file format: one JSON object, each key holding a 32-bit integer or a text.
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "engine/prefs/PrefValues.h"

namespace sky {

/// Fills `values` from the text of a preferences file. Returns an empty string when the text is a
/// valid file, else what is wrong with it (e.g. "not valid JSON at byte 12"); `values` is then partial.
std::string parsePrefs(std::string_view text, PrefMap& values);

/// The file text for `values`: keys sorted, so equal stores give equal files.
std::string formatPrefs(const PrefMap& values);

nlohmann::json prefsToJson(const PrefMap& values);

}  // namespace sky
