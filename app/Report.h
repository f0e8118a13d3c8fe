#pragma once
// The --report line: one JSON object summing up a run.
#include <nlohmann/json.hpp>

namespace sky {

class FrameTimes;
struct ReportSource;

/// {"scene", "outcome", "seconds" (game time), "items", "prefs" (every key), "frames",
///  "frame_us": {"median", "max"}}, keys in that order.
nlohmann::ordered_json makeReport(std::int64_t frames, const FrameTimes& times, const ReportSource& source);

}  // namespace sky
