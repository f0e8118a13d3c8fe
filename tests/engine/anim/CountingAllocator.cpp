/*
 * Counts heap requests by replacing the global operator new and delete. The forms of new share one
 * helper that raises an atomic total before calling malloc, and allocationCount reads that total.
 * The throwing forms turn a null result into bad_alloc, while the nothrow forms pass it on.
 * Deletes leave the total alone and use free, because the memory came from malloc.
 */
#include "tests/engine/anim/CountingAllocator.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::size_t> allocations{0};

void* allocate(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which orThrow would take for a failure, so a request for 0 bytes
    // asks for 1.
    return std::malloc(size == 0 ? 1 : size);
}

void* orThrow(void* memory) {
    if (memory == nullptr) throw std::bad_alloc();
    return memory;
}

}  // namespace

namespace sky::test {
std::size_t allocationCount() {
    return allocations.load(std::memory_order_relaxed);
}
}  // namespace sky::test

// The plain forms only; nothing here asks for over-aligned memory, which keeps its default allocator.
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
