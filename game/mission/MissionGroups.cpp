/*
 * On awake, turns the stored level number into an index, hides the other groups, shows the chosen
 * one and then updates the optional label and objective list. An unusable number is logged and
 * replaced by the first group.
 */
#include "game/mission/MissionGroups.h"

#include "engine/prefs/Prefs.h"

namespace sky {

void MissionGroups::registerType() {
    TypeRegistry::add<MissionGroups>("MissionGroups")
        .field("levelKey", &MissionGroups::levelKey)
        .field("firstLevel", &MissionGroups::firstLevel)
        .field("groups", &MissionGroups::groups)
        .field("levelText", &MissionGroups::levelText)
        .field("objectiveList", &MissionGroups::objectiveList);
}

// With firstLevel 5 and three groups, level 6 gives 1, while level 9 gives 4, which is out of
// range, and so 0. An empty list also gives 0, so callers must check for that before indexing.
int MissionGroups::groupFor(int level) const {
    const int index = level - firstLevel;
    return index >= 0 && index < int(groups.size()) ? index : 0;
}

void MissionGroups::awake() {
    if (groups.empty()) return;
    const int level = Prefs::getInt(levelKey);
    const int chosen = groupFor(level);
    if (chosen != level - firstLevel)
        Log::info("MissionGroups: \"" + levelKey + "\" is " + std::to_string(level) + ", not one of levels " +
                  std::to_string(firstLevel) + " to " + std::to_string(firstLevel + int(groups.size()) - 1) +
                  " of this scene; showing level " + std::to_string(firstLevel));
    // Hide first, so the chosen group never shares a frame with another level's objects.
    for (std::size_t k = 0; k < groups.size(); ++k)
        if (GameObject* group = groups[k].get(); group && int(k) != chosen) group->setActive(false);
    if (GameObject* group = groups[std::size_t(chosen)].get()) group->setActive(true);
    // Built from the chosen group, not the stored number, so after a fallback the label matches
    // what is shown.
    if (Text* label = levelText.get()) label->text = std::to_string(firstLevel + chosen);
    if (objectives* list = objectiveList.get()) list->ShowObjective();
}

}  // namespace sky
