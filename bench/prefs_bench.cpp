// Prefs reads: the main menu alone reads more than ten keys every frame, uncached.
#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"

namespace {

// The keys a main-menu frame reads, and one it reads while absent.
constexpr std::array<std::string_view, 8> kFrameKeys = {
    "p_Cash", "ModeSelection", "NewLevels",   "Sounds_on",
    "Plan2",  "T_RedCircle",   "R_RedCircle", "plane1_Alert",
};

// 50 keys, as a player who has been through every menu has: the game's keys plus filler.
void fillStore() {
    sky::Prefs::detach();
    const char* gameKeys[] = {
        "p_Cash",         "health_Index", "ModeSelection", "NewLevels",       "RedCircle",
        "T_NewLevels",    "T_RedCircle",  "R_NewLevels",   "R_RedCircle",     "level_played",
        "level_Unlocked", "Sounds_on",    "SFX",           "BackgroundSound", "Failed",
        "Demo",           "Plan2",        "Plan3",         "Plan4",           "Plan5",
        "Plan6",          "plane_1",      "plane_2",       "plane_3",         "plane_4"};
    int value = 1;
    for (const char* key : gameKeys) sky::Prefs::setInt(key, value++);
    sky::Prefs::setString("lastTime", "12/23/2024 10:15:00 PM");
    sky::Prefs::setString("AdStatus", "true");
    for (int i = 0; sky::Prefs::size() < 50; ++i) sky::Prefs::setInt("extra_key_" + std::to_string(i), i);
}

void BM_PrefsGetInt(benchmark::State& state) {
    sky::Log::setPrinting(false);
    fillStore();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(sky::Prefs::getInt(kFrameKeys[i++ % kFrameKeys.size()]));
    }
    state.counters["keys"] = static_cast<double>(sky::Prefs::size());
    sky::Prefs::detach();
}
BENCHMARK(BM_PrefsGetInt);

}  // namespace
