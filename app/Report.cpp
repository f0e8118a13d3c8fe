/*
 * Gathers scene, outcome, game time, preferences and frame timings into one JSON object whose keys
 * keep the order in which they are assigned.
 */
#include "app/Report.h"

#include <cmath>

#include "app/FrameTimes.h"
#include "app/ReportSource.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/SceneManager.h"

namespace sky {

nlohmann::ordered_json makeReport(std::int64_t frames, const FrameTimes& times, const ReportSource& source) {
    nlohmann::ordered_json report;
    report["scene"] = SceneManager::activeScene().name;
    report["outcome"] = source.outcomeNow();
    report["seconds"] = std::round(Time::time() * 1e6) / 1e6;  // float steps add noise past that
    report["items"] = source.routeItemsNow();
    // Going through text gives an ordered_json here whatever JSON type toJson returns.
    report["prefs"] = nlohmann::ordered_json::parse(Prefs::toJson().dump());
    report["frames"] = frames;
    report["frame_us"] = {{"median", times.medianMicros()}, {"max", times.maxMicros()}};
    return report;
}

}  // namespace sky
