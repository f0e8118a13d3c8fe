#pragma once
// The progress of a game mode in the preferences store: the level to load next and the number of
// levels completed in order. Shared by the objective panels and the level-complete recorders.
#include <string_view>
#include <vector>

#include "engine/core/Core.h"

namespace sky::mode_progress {

/// Number of objective panels every objective list holds.
inline constexpr int kObjectiveCount = 20;

/// Shows the panel of the stored level (item n − 1) and hides every other one of the first 20.
void showObjective(const std::vector<Ref<GameObject>>& panels, std::string_view levelKey);

/// Counts the newest level as completed and makes the following one the next to load; replaying an
/// earlier level stores nothing.
void recordCompletion(std::string_view levelKey, std::string_view completedKey);

}  // namespace sky::mode_progress
