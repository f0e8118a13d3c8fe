/*
 * Both operations are done in 64 bits, where two ints cannot overflow, then clamped to the int
 * range: 2147483647 + 1 stays 2147483647.
 */
#include "game/state/Balance.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace sky {
namespace {

int held(std::int64_t value) {
    return int(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

int addToBalance(int balance, int amount) {
    return held(std::int64_t(balance) + amount);
}

int takeFromBalance(int balance, int amount) {
    return held(std::int64_t(balance) - amount);
}

}  // namespace sky
