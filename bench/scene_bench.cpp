// Scene load: a level-sized file of 1,000 objects, each with a transform and one behaviour whose
// fields include references (forward and backward), read, built, resolved and woken.
// Clearing the runtime between iterations is outside the timing (PauseTiming).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Core.h"
#include "engine/scene/SceneLoader.h"

namespace {

// Field kinds cover what a loader has to convert: integer, float, bool, string, and references to
// both an object and a component. The last two can only be settled once their targets exist.
class Waypoint : public sky::Behaviour {
  public:
    int order = 0;
    float speed = 1;
    bool lit = false;
    std::string label;
    sky::Ref<sky::GameObject> next;
    sky::Ref<sky::Transform> previous;
};

void registerWaypoint() {
    // The benchmark library may call the benchmark function several times while it picks an
    // iteration count, so a repeated registration has to be a no-op.
    if (sky::TypeRegistry::has<Waypoint>()) return;
    sky::TypeRegistry::add<Waypoint>("BenchWaypoint")
        .field("order", &Waypoint::order)
        .field("speed", &Waypoint::speed)
        .field("lit", &Waypoint::lit)
        .field("label", &Waypoint::label)
        .field("next", &Waypoint::next)
        .field("previous", &Waypoint::previous);
}

// 100 routes of 10 points: a root with 9 children, each point referring to the next (forward)
// and every other one to the previous (backward).
std::filesystem::path writeScene() {
    sky::Json objects = sky::Json::array();
    for (int r = 0; r < 100; ++r) {
        const std::string route = "Route" + std::to_string(r);
        // Builds point i of the route; point 0 is the root and carries the route's own name. Route
        // 3, point 4 becomes "P4" at (30, 0, 100), turned 144 degrees, speed 5.5, lit, labelled
        // "Route3-4".
        auto point = [&](int i) {
            sky::Json c = {{"type", "BenchWaypoint"},
                           {"order", i},
                           {"speed", 1.5 + i},
                           {"lit", i % 2 == 0},
                           {"label", route + "-" + std::to_string(i)}};
            // References are paths from the root, such as "Route3/P5". P9 ends the chain and has
            // no next, which gives nine forward references per route.
            if (i < 9) c["next"] = {{"ref", route + "/P" + std::to_string(i + 1)}};
            // Points 2, 4, 6 and 8 point back, so a route holds 13 references and the whole file
            // 1,300.
            if (i > 0 && i % 2 == 0)
                c["previous"] = {{"ref", i == 1 ? route : route + "/P" + std::to_string(i - 1)}};
            return sky::Json{
                {"name", i == 0 ? route : "P" + std::to_string(i)},
                {"transform", {{"position", {r * 10.0, 0, i * 25.0}}, {"euler", {0, i * 36.0, 0}}}},
                {"components", sky::Json::array({c})}};
        };
        sky::Json root = point(0);
        root["components"][0]["next"] = {{"ref", route + "/P1"}};
        for (int i = 1; i < 10; ++i) root["children"].push_back(point(i));
        objects.push_back(root);
    }
    const auto dir = std::filesystem::temp_directory_path() / ("sky_scene_bench_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const auto file = dir / "Bench1000.json";
    // The temporary stream closes at the end of this statement, so the file is complete before its
    // path is returned.
    std::ofstream(file) << sky::Json{{"name", "Bench1000"}, {"objects", objects}}.dump();
    return file;
}

void BM_SceneLoad1000(benchmark::State& state) {
    sky::Log::setPrinting(false);
    sky::Runtime::startApplication();
    registerWaypoint();
    const auto file = writeScene();
    std::string error;
    for (auto _ : state) {
        state.PauseTiming();
        sky::Runtime::startApplication();
        state.ResumeTiming();
        if (!sky::SceneLoader::loadFile(file, error)) {
            state.SkipWithError(error.c_str());
            break;
        }
    }
    // Read before the runtime is cleared below, while the objects of the last load are still
    // there.
    state.counters["objects"] = double(sky::Runtime::objects().size());
    sky::Runtime::startApplication();
    std::filesystem::remove_all(file.parent_path());
}
BENCHMARK(BM_SceneLoad1000)->Unit(benchmark::kMillisecond);

}  // namespace
