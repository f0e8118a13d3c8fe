// One frame of a level: the flight fixture (tests/fixtures/flight/heli_flight.json) flown as an air
// start in a steady turn at height 60, with the level manager, its panels and fuel gauge
// (tests/fixtures/mission/level.json), a route of 12 items (tests/fixtures/mission/route.json), four
// scripted events (a storm, lightning bolts, a scenery trigger and a seagull flying at the aircraft)
// and the chase camera on the main camera. Budget: 60 µs per frame (BM_MissionFrame).
#include <benchmark/benchmark.h>

#include <string>

#include "bench/HeadlessGame.h"
#include "engine/scene/SceneLoader.h"
#include "game/cameras/SmoothFollowCSharp.h"
#include "game/flight/HeliController.h"
#include "game/mission/GameManager_AP.h"
#include "tests/support/CountingAllocator.h"

namespace {

constexpr float kFrame = 1.0f / 60;

sky::Json* child(sky::Json& list, const char* name) {
    for (sky::Json& o : list)
        if (o.value("name", "") == name) return &o;
    return nullptr;
}

sky::Json* component(sky::Json& object, const char* type) {
    for (sky::Json& c : object["components"])
        if (c["type"] == type) return &c;
    return nullptr;
}

sky::Json trigger(const char* name, sky::Json at, sky::Json behaviour) {
    return {{"name", name},
            {"transform", {{"position", at}}},
            {"components",
             sky::Json::array(
                 {{{"type", "BoxCollider"}, {"isTrigger", true}, {"size", {30, 30, 4}}}, behaviour})}};
}

/// The level document; false with `error` when a fixture is missing or has changed shape.
bool levelDocument(sky::Json& doc, std::string& error) {
    sky::Json level, route;
    if (!bench::readSourceJson("tests/fixtures/flight/heli_flight.json", doc, error) ||
        !bench::readSourceJson("tests/fixtures/mission/level.json", level, error) ||
        !bench::readSourceJson("tests/fixtures/mission/route.json", route, error))
        return false;
    sky::Json& objects = doc["objects"];
    for (auto it = objects.begin(); it != objects.end(); ++it)
        if ((*it)["name"] == "Level") {
            objects.erase(it);
            break;
        }
    sky::Json* aircraft = child(objects, "Aircraft");
    sky::Json* hud = child(objects, "HUD");
    sky::Json* camera = child(objects, "Main Camera");
    sky::Json* throttle = hud ? child((*hud)["children"], "throtle Slider") : nullptr;
    sky::Json* heli = aircraft ? component(*aircraft, "HeliController") : nullptr;
    if (!heli || !throttle || !camera) {
        error = "heli_flight.json no longer has Aircraft, HUD/throtle Slider or Main Camera";
        return false;
    }
    (*aircraft)["transform"]["position"] = {0, 60, 0};
    (*heli)["isFly"] = true;
    (*heli)["enabled"] = false;  // the level manager enables the chosen aircraft
    if (sky::Json* slider = component(*throttle, "Slider")) (*slider)["value"] = 1;

    // The chase camera follows the aircraft's follow point for every aircraft number.
    (*aircraft)["children"].push_back({{"name", "FollowPoint"}});
    sky::Json followPoints = sky::Json::array();
    for (int i = 0; i < sky::SmoothFollowCSharp::kAircraft; ++i)
        followPoints.push_back({{"ref", "Aircraft/FollowPoint"}, {"component", "Transform"}});
    (*camera)["components"].push_back({{"type", "SmoothFollowCSharp"},
                                       {"all_target", followPoints},
                                       {"distance", 12},
                                       {"height", 4},
                                       {"heightDamping", 2},
                                       {"rotationDamping", 3}});

    // Fuel steps come once in 15 s of a long run and would empty the tank over the benchmark's
    // minutes; the scheduled step stays pending, as it is in almost every frame of a level.
    if (sky::Json* manager = child(level["objects"], "Level"))
        if (sky::Json* fields = component(*manager, "GameManager_AP")) (*fields)["fuel_decrease_rate"] = 1e9;
    for (const sky::Json& o : level["objects"])
        if (o["name"] != "SliderMgr") objects.push_back(o);  // leaving the level is not part of a frame
    for (const sky::Json& o : route["objects"]) objects.push_back(o);

    // Four scripted events, far off the aircraft's circle so that they stand by as in most frames.
    objects.push_back(
        trigger("Storm", {0, 60, 5000},
                {{"type", "Thunder"}, {"fire", {{"ref", "Storm/Fire"}}}, {"cam1", {{"ref", "Storm/Cam"}}}}));
    objects.back()["children"] = sky::Json::array({{{"name", "Fire"}, {"active", false}}, {{"name", "Cam"}}});
    objects.push_back(
        trigger("Bolts", {0, 60, 5100}, {{"type", "Thunder2"}, {"thunder3", {{"ref", "Bolts/T3"}}}}));
    objects.back()["children"] = sky::Json::array({{{"name", "T3"}, {"active", false}}});
    objects.push_back(trigger("City", {0, 60, 5200}, {{"type", "city"}, {"city2", {{"ref", "City/Block"}}}}));
    objects.back()["children"] = sky::Json::array({{{"name", "Block"}, {"active", false}}});
    sky::Json birdTargets = sky::Json::array();
    for (int i = 0; i < 7; ++i) birdTargets.push_back({{"ref", "Aircraft"}, {"component", "Transform"}});
    objects.push_back(
        {{"name", "Bird"},
         {"transform", {{"position", {4000, 60, 4000}}}},
         {"components", sky::Json::array({{{"type", "segal_mov"}, {"target_obj", birdTargets}}})}});
    return true;
}

class MissionRun {
  public:
    explicit MissionRun(benchmark::State& state) {
        sky::Json doc;
        std::string error;
        if (!levelDocument(doc, error) || !sky::SceneLoader::loadDocument(doc, "mission_bench.json", error)) {
            state.SkipWithError(("the level did not load: " + error).c_str());
            return;
        }
        sky::GameObject* aircraft = sky::GameObject::find("Aircraft");
        heli_ = aircraft ? aircraft->getComponent<sky::HeliController>() : nullptr;
        // Rolled right: a steady turn inside the mission area, as in the flight benchmark.
        game_.input().setTilt({0.5f, -1, 0});
        for (int i = 0; i < 600; ++i) sky::Runtime::frame(kFrame);
    }

    sky::HeliController* heli() const { return heli_; }

    /// Flags a run whose frames are not those of a level in flight.
    bool stillFlying(benchmark::State& state) const {
        const bool flying = heli_ && heli_->enabled() && heli_->speed > 0.9f &&
                            heli_->transform().position().y > 20 && !sky::GameManager_AP::isFailed &&
                            !sky::GameManager_AP::isComplete && sky::GameManager_AP::instance;
        if (!flying) state.SkipWithError("the level stopped flying during the run");
        return flying;
    }

  private:
    bench::HeadlessGame game_;
    sky::HeliController* heli_ = nullptr;
};

// A whole frame of the level through the runtime. Budget: 60 µs.
void BM_MissionFrame(benchmark::State& state) {
    MissionRun run(state);
    if (!run.heli()) {
        if (!state.error_occurred()) state.SkipWithError("the level has no aircraft");
        return;
    }
    const sky::test::AllocationCounter allocations;
    for (auto _ : state) sky::Runtime::frame(kFrame);
    const std::size_t allocated = allocations.count();
    if (!run.stillFlying(state)) return;
    state.counters["height"] = run.heli()->transform().position().y;
    state.counters["behaviours"] = double(sky::Runtime::behaviourCount());
    // Everything the frame allocates, the engine's and every behaviour's (no frame should).
    state.counters["frame_allocs"] =
        benchmark::Counter(double(allocated), benchmark::Counter::kAvgIterations);
    state.counters["items"] = sky::GameManager_AP::sprite_obj_count;
}
BENCHMARK(BM_MissionFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
