#pragma once
// What the game tells the --report line about the level being played. Unset parts read as
// outcome "none" and 0 route items.
#include <functional>
#include <string>

namespace sky {

struct ReportSource {
    /// "complete", "failed" or "none".
    std::function<std::string()> outcome;
    /// Route rings the player has passed.
    std::function<int()> routeItems;

    std::string outcomeNow() const { return outcome ? outcome() : "none"; }
    int routeItemsNow() const { return routeItems ? routeItems() : 0; }
};

}  // namespace sky
