// One frame of the flight fixture (tests/fixtures/flight/heli_flight.json): the aircraft with its
// controller circling at height 60 at full throttle, steered by tilt through the pad, with the
// switchboard, the ground probe, the sound manager and the HUD widgets. Budgets: 30 µs per frame
// (BM_FlightFrame), and no heap allocation in the aircraft controller's per-frame update
// (BM_HeliControllerUpdate, counted by the shared counting allocator; it fails when nonzero).
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "bench/HeadlessGame.h"
#include "engine/scene/SceneLoader.h"
#include "game/flight/HeliController.h"
#include "game/mission/GameManager_AP.h"
#include "tests/support/CountingAllocator.h"

namespace {

constexpr float kFrame = 1.0f / 60;

/// The fixture as an air start at height 60 with the throttle open; nullptr and an error when it fails.
sky::HeliController* loadFlight(std::string& error) {
    sky::Json doc;
    if (!bench::readSourceJson("tests/fixtures/flight/heli_flight.json", doc, error)) return nullptr;
    for (sky::Json& o : doc["objects"]) {
        if (o["name"] == "Aircraft") {
            o["transform"]["position"] = {0, 60, 0};
            for (sky::Json& c : o["components"])
                if (c["type"] == "HeliController") c["isFly"] = true;
        }
        if (o["name"] == "HUD")
            for (sky::Json& child : o["children"])
                if (child["name"] == "throtle Slider")
                    for (sky::Json& c : child["components"])
                        if (c["type"] == "Slider") c["value"] = 1;
    }
    if (!sky::SceneLoader::loadDocument(doc, "heli_flight.json", error)) return nullptr;
    sky::GameObject* level = sky::GameObject::find("Level");
    sky::GameManager_AP::instance = level ? level->getComponent<sky::GameManager_AP>() : nullptr;
    sky::GameObject* aircraft = sky::GameObject::find("Aircraft");
    return aircraft ? aircraft->getComponent<sky::HeliController>() : nullptr;
}

/// A fresh run with the flight fixture loaded and flown for ten seconds into a steady right turn at
/// height 60; heli() is nullptr after SkipWithError when it does not load.
class FlightRun {
  public:
    explicit FlightRun(benchmark::State& state) {
        std::string error;
        heli_ = loadFlight(error);
        if (!heli_) {
            state.SkipWithError(("the flight fixture did not load: " + error).c_str());
            return;
        }
        // Rolled right: the pad's tilt routines keep the aircraft in a steady turn inside the mission area.
        game_.input().setTilt({0.5f, -1, 0});
        for (int i = 0; i < 600; ++i) sky::Runtime::frame(kFrame);
    }

    sky::HeliController* heli() const { return heli_; }

    /// Flags a run in which the aircraft stopped flying: its frames would not be the budgeted ones.
    bool stillFlying(benchmark::State& state) const {
        const bool flying = heli_->speed > 0.9f && !sky::GameManager_AP::isFailed && !heli_->mov_status;
        if (!flying) state.SkipWithError("the aircraft stopped flying during the run");
        return flying;
    }

  private:
    bench::HeadlessGame game_;
    sky::HeliController* heli_ = nullptr;
};

// A whole frame of the fixture through the runtime. Budget: 30 µs.
void BM_FlightFrame(benchmark::State& state) {
    FlightRun run(state);
    if (!run.heli()) return;

    const float heading0 = run.heli()->rot.y;
    const sky::test::AllocationCounter allocations;
    for (auto _ : state) sky::Runtime::frame(kFrame);
    const std::size_t allocated = allocations.count();
    if (!run.stillFlying(state)) return;
    // Everything the frame allocates, the engine's and every behaviour's: for information.
    state.counters["frame_allocs"] =
        benchmark::Counter(double(allocated), benchmark::Counter::kAvgIterations);
    // Degrees turned per frame and the height: the frames are those of a flying, turning aircraft.
    state.counters["turn_deg"] =
        benchmark::Counter(double(run.heli()->rot.y - heading0), benchmark::Counter::kAvgIterations);
    state.counters["height"] = run.heli()->transform().position().y;
}
BENCHMARK(BM_FlightFrame)->Unit(benchmark::kMicrosecond);

// The controller's per-frame update, counted alone. Budget: no allocation. The behaviour is switched
// off so the runtime does not run it; each iteration runs a frame of everything else (not counted)
// and then the update, in the same live scene, after the pad's tilt routines have set the stick.
void BM_HeliControllerUpdate(benchmark::State& state) {
    FlightRun run(state);
    sky::HeliController* heli = run.heli();
    if (!heli) return;
    heli->setEnabled(false);

    // A zero means nothing unless the counter sees an allocation that certainly happens.
    const sky::test::AllocationCounter probe;
    ::operator delete(::operator new(16));
    if (probe.count() != 1) {
        state.SkipWithError("the allocation counter does not see operator new");
        return;
    }

    std::size_t counted = 0;
    double updateSeconds = 0;
    for (auto _ : state) {
        sky::Runtime::frame(kFrame);
        const auto began = std::chrono::steady_clock::now();
        const sky::test::AllocationCounter update;
        heli->update();
        counted += update.count();
        updateSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    }
    if (!run.stillFlying(state)) return;
    state.counters["update_allocs"] = double(counted);
    state.counters["update_us"] = benchmark::Counter(updateSeconds * 1e6, benchmark::Counter::kAvgIterations);
    if (counted != 0) {
        const std::string why = "HeliController::update allocated " + std::to_string(counted) + " times in " +
                                std::to_string(state.iterations()) + " updates (budget 0)";
        state.SkipWithError(why.c_str());
    }
}
BENCHMARK(BM_HeliControllerUpdate)->Unit(benchmark::kMicrosecond);

}  // namespace
