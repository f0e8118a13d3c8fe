/*
 * Reads and writes a mode's two stored counters through keys passed in by the caller, so the same
 * code serves several modes and keeps no state itself.
 */
#include "game/mission/ModeProgress.h"

#include <fmt/format.h>

#include "engine/prefs/Prefs.h"
#include "game/state/Balance.h"

namespace sky::mode_progress {

void showObjective(const std::vector<Ref<GameObject>>& panels, std::string_view levelKey) {
    const int n = Prefs::getInt(levelKey);
    int missing = 0;
    for (int k = 0; k < kObjectiveCount; ++k) {
        GameObject* panel = std::size_t(k) < panels.size() ? panels[std::size_t(k)].get() : nullptr;
        if (!panel) {
            ++missing;
            continue;
        }
        // A stored level of 0 or above 20 matches no k, so every panel is hidden.
        panel->setActive(k == n - 1);
    }
    // The scene is expected to give all 20; say so rather than leave a level without its objective.
    if (missing > 0)
        Log::error(fmt::format("objectives: Objctive lacks {} of its {} panels", missing, kObjectiveCount));
}

// Only a completed count below the level changes anything: level 3 with 2 completed stores 3 and
// moves the level on by one, while level 3 with 3 completed writes nothing.
void recordCompletion(std::string_view levelKey, std::string_view completedKey) {
    const int n = Prefs::getInt(levelKey);
    const int r = Prefs::getInt(completedKey);
    if (n == 1 && r < n) {
        Prefs::setInt(completedKey, 1);
        Prefs::setInt(levelKey, addToBalance(n, 1));
    } else if (r < n) {
        Prefs::setInt(completedKey, r + 1);
        Prefs::setInt(levelKey, addToBalance(n, 1));
    }
}

}  // namespace sky::mode_progress
