// One frame of a shipped mission scene as the player flies it, loaded from content/ with the mission
// stored and the fastest aircraft, taken off on full throttle and then held in a steady climbing
// turn: missions 2 and 7 of "Levl3.3 Final" (7: the longest route there, with the storm, lightning
// and seagull riding with the aircraft; in each, five hidden missions beside it).
// Budget: 60 µs per frame (BM_MissionSceneFrame) and no allocation but the fuel step's log line
// (once in 15 s of flight; frame_allocs counts it).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/HeadlessGame.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Slider.h"
#include "game/flight/HeliController.h"
#include "game/menus/MainMenuManager_AP.h"
#include "game/mission/GameManager_AP.h"
#include "game/store/Store_Manager.h"
#include "tests/support/CountingAllocator.h"

namespace {

constexpr float kFrame = 1.0f / 60;

void frames(float seconds) {
    for (int i = 0; i < int(seconds / kFrame); ++i) sky::Runtime::frame(kFrame);
}

class SceneRun {
  public:
    SceneRun(benchmark::State& state, const char* scene, int mission, int aircraft) {
        sky::Content::setRoot(std::filesystem::path(SKYROUTE_SOURCE_DIR) / "content");
        std::string error;
        if (!sky::Content::loadBuildList(error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        sky::Prefs::setInt("ModeSelection", 2);
        sky::Prefs::setInt("NewLevels", mission);
        sky::Prefs::setInt("health_Index", 10000);
        sky::MainMenuManager_AP::plane_number = aircraft - 1;
        sky::Store_Manager::plane_number = aircraft - 1;
        sky::SceneManager::load(scene);
        frames(12);  // the opening
        sky::GameObject* slider = sky::GameObject::find("throtle Slider");
        sky::Slider* throttle = slider ? slider->getComponent<sky::Slider>() : nullptr;
        if (!throttle || !sky::HeliController::instance) {
            state.SkipWithError("the mission did not open: no throttle or no aircraft");
            return;
        }
        throttle->setValue(1);
        game_.input().setTilt({0, -0.5f, 0.5f});  // nose up for the take-off
        frames(3.5f);
        game_.input().setTilt({0, -1, 0});  // held level: the climb-out
        frames(8);
        game_.input().setTilt({0.35f, -0.8f, 0.2f});  // then a gentle climbing turn to the right
        frames(4);
    }

    bool flying(benchmark::State& state) const {
        sky::HeliController* heli = sky::HeliController::instance.get();
        const bool ok = heli && heli->transform().position().y > 15 && !sky::GameManager_AP::isFailed &&
                        !sky::GameManager_AP::isComplete;
        if (!ok)
            state.SkipWithError(("the aircraft is not in flight over the mission: height " +
                                 std::to_string(heli ? heli->transform().position().y : 0) +
                                 (sky::GameManager_AP::isFailed ? ", failed" : ""))
                                    .c_str());
        return ok;
    }

  private:
    bench::HeadlessGame game_;
};

void BM_MissionSceneFrame(benchmark::State& state, const char* scene, int mission, int aircraft) {
    SceneRun run(state, scene, mission, aircraft);
    if (state.error_occurred() || !run.flying(state)) return;
    const sky::test::AllocationCounter allocations;
    for (auto _ : state) sky::Runtime::frame(kFrame);
    const std::size_t allocated = allocations.count();
    if (!run.flying(state)) return;
    state.counters["height"] = sky::HeliController::instance->transform().position().y;
    state.counters["behaviours"] = double(sky::Runtime::behaviourCount());
    state.counters["frame_allocs"] =
        benchmark::Counter(double(allocated), benchmark::Counter::kAvgIterations);
}
BENCHMARK_CAPTURE(BM_MissionSceneFrame, mission2, "Levl3.3 Final", 2, 6)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_MissionSceneFrame, mission7, "Levl3.3 Final", 7, 6)->Unit(benchmark::kMicrosecond);

}  // namespace
