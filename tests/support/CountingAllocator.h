#pragma once
// Linking sky_counting_allocator into a test or benchmark program replaces the global allocation
// functions with ones that count, so a test can show that a path allocates nothing.
#include <cstddef>

namespace sky::test {

/// Allocations of this program so far (operator new in all its forms).
std::size_t allocationCount();

/// Counts the allocations made while it is alive.
class AllocationCounter {
  public:
    AllocationCounter() : before_(allocationCount()) {}
    std::size_t count() const { return allocationCount() - before_; }

  private:
    std::size_t before_;
};

}  // namespace sky::test
