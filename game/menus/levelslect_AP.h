#pragma once
// The missions list: enables the mission buttons up to the first mission not yet completed.
#include <vector>

#include "engine/core/Core.h"

namespace sky {

class levelslect_AP : public Behaviour {
  public:
    static void registerType();

    /// The live list.
    static inline Ref<levelslect_AP> instance;
    /// Level buttons in level order: position i is level i + 1.
    std::vector<Ref<GameObject>> lvlss;
    /// The list's play button, hidden until a level is chosen.
    Ref<GameObject> levelSelectBtn_mission;

    void start() override;
};

}  // namespace sky
