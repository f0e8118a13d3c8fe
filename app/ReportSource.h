#pragma once
// What the game tells the --report line about the level being played. Unset parts read as
// outcome "none", 0 route items and an outcome handled as soon as it is known.
#include <functional>
#include <string>

namespace sky {

struct ReportSource {
    /// "complete", "failed" or "none".
    std::function<std::string()> outcome;
    /// Route rings the player has passed.
    std::function<int()> routeItems;
    /// True once the level has acted on its outcome (reward paid, progress stored). Unset: at once.
    std::function<bool()> handled;

    std::string outcomeNow() const { return outcome ? outcome() : "none"; }
    int routeItemsNow() const { return routeItems ? routeItems() : 0; }
    bool handledNow() const { return !handled || handled(); }
};

}  // namespace sky
