#pragma once
// This test program replaces the global allocation functions to count calls, so a test can show that
// a path allocates nothing.
#include <cstddef>

namespace sky::test {

std::size_t allocationCount();

}  // namespace sky::test
