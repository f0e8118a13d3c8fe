#pragma once
// The rescue list: enables the rescue buttons up to the first level not yet completed, and keeps following
// the progress while shown; its play button is left to the scene.
#include <vector>

#include "engine/core/Core.h"

namespace sky {

class RecueLevelSelect : public Behaviour {
  public:
    static void registerType();

    /// The live list.
    static inline Ref<RecueLevelSelect> instance;
    /// Level buttons in level order: position i is level i + 1.
    std::vector<Ref<GameObject>> lvlss;
    /// The list's play button, hidden until a level is chosen.
    Ref<GameObject> levelSelectBtn_rescue;

    void start() override;
    void update() override;
};

}  // namespace sky
