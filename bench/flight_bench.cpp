// One frame of the flight fixture (tests/fixtures/flight/heli_flight.json): the aircraft with its
// controller circling at height 60 at full throttle, steered by tilt through the pad, with the
// switchboard, the ground probe, the sound manager and the HUD widgets. Budget: 30 µs per frame, and
// no heap allocation in the aircraft controller's per-frame update.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <new>
#include <string>

#include "engine/anim/Anim.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/input/InputService.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/Physics.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/UiTypes.h"
#include "game/GameTypes.h"
#include "game/audio/PlaySound.h"
#include "game/flight/Aircraft_Handle.h"
#include "game/flight/HeliController.h"
#include "game/flight/plane_activator.h"
#include "game/flight/rayCast.h"
#include "game/mission/GameManager_AP.h"
#include "game/state/SharedStateTypes.h"

namespace {

// Allocation counting: only while `counting` is on, so setup and the benchmark library are not charged.
std::atomic<bool> counting{false};
std::atomic<std::size_t> allocations{0};

void* allocate(std::size_t size) {
    if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size == 0 ? 1 : size);
}

void* allocateAligned(std::size_t size, std::align_val_t alignment) {
    if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
    const auto align = static_cast<std::size_t>(alignment);
    const auto rounded = (size + align - 1) / align * align;
    return std::aligned_alloc(align, rounded == 0 ? align : rounded);
}

void* orThrow(void* memory) {
    if (memory == nullptr) throw std::bad_alloc();
    return memory;
}

}  // namespace

// The replacements pair malloc with free; GCC cannot see that once it inlines them into this file.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) { return orThrow(allocate(size)); }
void* operator new[](std::size_t size) { return orThrow(allocate(size)); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void* operator new(std::size_t size, std::align_val_t a) { return orThrow(allocateAligned(size, a)); }
void* operator new[](std::size_t size, std::align_val_t a) { return orThrow(allocateAligned(size, a)); }
void* operator new(std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
    return allocateAligned(size, a);
}
void* operator new[](std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
    return allocateAligned(size, a);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

constexpr float kFrame = 1.0f / 60;

void registerTypes() {
    sky::registerPhysicsTypes();
    sky::registerAudioTypes();
    sky::registerAnimTypes();
    sky::registerUiTypes();
    sky::registerRenderTypes();
    sky::registerSharedStateTypes();
    sky::registerGameTypes();
    sky::HeliController::registerType();
    sky::Aircraft_Handle::registerType();
    sky::plane_activator::registerType();
    sky::rayCast::registerType();
    sky::PlaySound::registerType();
}

/// The fixture as an air start at height 60 with the throttle open; nullptr and an error when it fails.
sky::HeliController* loadFlight(std::string& error) {
    std::ifstream in(std::string(SKYROUTE_SOURCE_DIR) + "/tests/fixtures/flight/heli_flight.json");
    if (!in) {
        error = "cannot read tests/fixtures/flight/heli_flight.json";
        return nullptr;
    }
    sky::Json doc = sky::Json::parse(in, nullptr, false);
    if (doc.is_discarded()) {
        error = "heli_flight.json does not parse";
        return nullptr;
    }
    for (sky::Json& o : doc["objects"]) {
        if (o["name"] == "Aircraft") {
            o["transform"]["position"] = {0, 60, 0};
            for (sky::Json& c : o["components"])
                if (c["type"] == "HeliController") c["isFly"] = true;
        }
        if (o["name"] == "HUD")
            for (sky::Json& child : o["children"])
                if (child["name"] == "throtle Slider") child["components"][1]["value"] = 1;
    }
    if (!sky::SceneLoader::loadDocument(doc, "heli_flight.json", error)) return nullptr;
    sky::GameObject* level = sky::GameObject::find("Level");
    sky::GameManager_AP::instance = level ? level->getComponent<sky::GameManager_AP>() : nullptr;
    sky::GameObject* aircraft = sky::GameObject::find("Aircraft");
    return aircraft ? aircraft->getComponent<sky::HeliController>() : nullptr;
}

void BM_FlightFrame(benchmark::State& state) {
    sky::Log::setPrinting(false);
    sky::Prefs::detach();
    sky::Runtime::startApplication();
    sky::ScriptedInput input;
    sky::InputService inputService;
    sky::Input::reset();
    sky::Input::setSource(&input);
    sky::Runtime::addService(&inputService);
    registerTypes();

    std::string error;
    sky::HeliController* heli = loadFlight(error);
    if (!heli) {
        state.SkipWithError(("the flight fixture did not load: " + error).c_str());
        return;
    }
    // Rolled right: the pad's tilt routines keep the aircraft in a steady turn inside the mission area.
    input.setTilt({0.5f, -1, 0});
    for (int i = 0; i < 600; ++i) sky::Runtime::frame(kFrame);

    std::int64_t frames = 0;
    allocations = 0;
    counting = true;
    const auto began = std::chrono::steady_clock::now();
    for (auto _ : state) {
        sky::Runtime::frame(kFrame);
        ++frames;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    counting = false;
    const double frameAllocs = frames ? double(allocations.load()) / double(frames) : 0;

    // The controller's own update, counted alone: the other behaviours are not its budget.
    allocations = 0;
    counting = true;
    for (int i = 0; i < 1000; ++i) heli->update();
    counting = false;
    const double updateAllocs = double(allocations.load()) / 1000;

    const bool flying = heli->speed > 0.9f && !sky::GameManager_AP::isFailed && !heli->mov_status;
    if (!flying) state.SkipWithError("the aircraft stopped flying during the run");
    const double usPerFrame = frames ? seconds * 1e6 / double(frames) : 0;
    state.counters["frame_allocs"] = frameAllocs;
    state.counters["update_allocs"] = updateAllocs;
    std::printf(
        "BM_FlightFrame: %.2f us per frame (budget 30), %.3f allocs per frame, %.3f allocs per "
        "HeliController update (budget 0), %lld frames, height %.1f, speed %.3f\n",
        usPerFrame, frameAllocs, updateAllocs, static_cast<long long>(frames), heli->transform().position().y,
        heli->speed);

    sky::Runtime::startApplication();
    sky::Runtime::removeService(&inputService);
    sky::Input::setSource(nullptr);
    sky::Input::reset();
}
BENCHMARK(BM_FlightFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
