#pragma once
// This test program replaces the global allocation functions to count them, so a test can show
// that steady frames allocate nothing.
#include <cstddef>

namespace sky::test {

std::size_t allocationCount();

}  // namespace sky::test
