#pragma once
// Reading scenario files. The whole file is checked before anything runs, so a typo in the last
// step does not surface after a long run.
//
// Defaults: "until" times out after 10 s, "hold" lasts 1 s. A "touch" entry is
// {"finger": 0, "position": [x, y], "phase": "began|moved|stationary|ended|canceled",
//  "delta": [dx, dy], "taps": 1}; only "position" is required (pixels, origin bottom-left, y up).
#include <filesystem>
#include <string>
#include <string_view>

#include "app/Scenario.h"

namespace sky {

/// False with one message naming the file, the step (1-based) and the key at fault:
/// "walk.json: step 3: \"wiat\": unknown step key".
bool parseScenarioFile(const std::filesystem::path& file, Scenario& out, std::string& error);
bool parseScenarioText(std::string_view text, const std::string& label, Scenario& out, std::string& error);

}  // namespace sky
