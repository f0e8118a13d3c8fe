#pragma once
// Lets one scene hold several levels: before anything of theirs starts, shows the scene group of the
// level that the mode's level key names and hides the others, so each level sees only its own start
// pose, route, zones and events. The groups are stored hidden so that no hidden level ever wakes.
// The level manager's number label shows one number for the whole scene; `levelText`, when set,
// takes over that label (give the manager a spare one) and shows the level played. The objective panel
// opens with the first level's text; `objectiveList`, when set, shows the stored level's at once.
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/ui/Text.h"
#include "game/mission/objectives.h"

namespace sky {

class MissionGroups : public Behaviour {
  public:
    static void registerType();

    std::string levelKey = "NewLevels";
    int firstLevel = 1;  // the level that groups[0] holds
    std::vector<Ref<GameObject>> groups;
    Ref<Text> levelText;
    Ref<objectives> objectiveList;

    void awake() override;

    /// The index into groups for a stored level number: out of range falls back to the first group,
    /// so the scene stays playable when opened on its own.
    int groupFor(int level) const;
};

}  // namespace sky
