// One engine frame of a busy scene: 1,000 objects with a trivial behaviour each and 100 scheduled calls
// waiting. Budget: 100 µs per frame and no heap allocation once the scene is running.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>

#include "engine/core/Core.h"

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
void* operator new(std::size_t size) {
    return orThrow(allocate(size));
}
void* operator new[](std::size_t size) {
    return orThrow(allocate(size));
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return allocate(size);
}
void* operator new(std::size_t size, std::align_val_t a) {
    return orThrow(allocateAligned(size, a));
}
void* operator new[](std::size_t size, std::align_val_t a) {
    return orThrow(allocateAligned(size, a));
}
void* operator new(std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
    return allocateAligned(size, a);
}
void* operator new[](std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
    return allocateAligned(size, a);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop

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
    allocations = 0;
    std::int64_t frames = 0;
    const auto began = std::chrono::steady_clock::now();
    counting = true;
    for (auto _ : state) {
        sky::Runtime::frame(kFrame);
        ++frames;
    }
    counting = false;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();

    if (BenchCounter::updates != std::uint64_t(frames) * kObjects || BenchCounter::pings != 0 ||
        sky::Scheduler::pendingCalls() != std::size_t(kPendingCalls))
        state.SkipWithError("the scene did not run as set up");
    const double allocsPerFrame = frames ? double(allocations.load()) / double(frames) : 0;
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
