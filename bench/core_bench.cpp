// One engine frame of a busy scene: 1,000 objects with a trivial behaviour each and 100 scheduled calls
// waiting. Budget: 100 µs per frame and no heap allocation once the scene is running.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "engine/core/Core.h"
#include "tests/support/CountingAllocator.h"

namespace {

class BenchCounter : public sky::Behaviour {
  public:
    static inline std::uint64_t updates = 0;
    static inline std::uint64_t pings = 0;
    void update() override { ++updates; }
    void ping() { ++pings; }
};

constexpr int kObjects = 1000;
constexpr int kPendingCalls = 100;
constexpr float kFrame = 1.0f / 60;

void BM_CoreFrame1000(benchmark::State& state) {
    sky::Log::setPrinting(false);
    sky::Runtime::startApplication();
    if (!sky::TypeRegistry::has<BenchCounter>())
        sky::TypeRegistry::add<BenchCounter>("BenchCounter").method("ping", &BenchCounter::ping);
    for (int i = 0; i < kObjects; ++i) {
        auto* b = sky::GameObject::create("Obj" + std::to_string(i))->addComponent<BenchCounter>();
        // Far enough out that they stay pending however long the run: the queue is walked, nothing fires.
        if (i < kPendingCalls) b->invokeRepeating("ping", 1e6f + float(i), 1e6f);
    }
    for (int i = 0; i < 3; ++i) sky::Runtime::frame(kFrame);  // starts run; steady state from here

    BenchCounter::updates = 0;
    std::int64_t frames = 0;
    const auto began = std::chrono::steady_clock::now();
    const sky::test::AllocationCounter allocations;
    for (auto _ : state) {
        sky::Runtime::frame(kFrame);
        ++frames;
    }
    const std::size_t allocated = allocations.count();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();

    if (BenchCounter::updates != std::uint64_t(frames) * kObjects || BenchCounter::pings != 0 ||
        sky::Scheduler::pendingCalls() != std::size_t(kPendingCalls))
        state.SkipWithError("the scene did not run as set up");
    const double allocsPerFrame = frames ? double(allocated) / double(frames) : 0;
    const double usPerFrame = frames ? seconds * 1e6 / double(frames) : 0;
    state.counters["allocs_per_frame"] = allocsPerFrame;
    state.counters["objects"] = kObjects;
    state.counters["pending_calls"] = double(sky::Scheduler::pendingCalls());
    std::printf(
        "BM_CoreFrame1000: %.2f us per frame (budget 100), %.3f allocs per frame (budget 0), %lld frames\n",
        usPerFrame, allocsPerFrame, static_cast<long long>(frames));
    sky::Runtime::startApplication();
}
BENCHMARK(BM_CoreFrame1000)->Unit(benchmark::kMicrosecond);

}  // namespace
