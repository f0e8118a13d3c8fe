#pragma once
// This test program replaces the global allocation functions so a test can count what a path allocates.
#include <cstddef>

namespace sky::test {

/// Counts allocations while alive.
class AllocationCounter {
  public:
    AllocationCounter();
    ~AllocationCounter();
    std::size_t count() const;

  private:
    std::size_t before_;
};

}  // namespace sky::test
