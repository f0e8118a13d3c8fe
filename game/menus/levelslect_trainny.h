#pragma once
// The training list: enables the training buttons up to the first level not yet completed, and keeps
// following the progress while shown.
#include <vector>

#include "engine/core/Core.h"

namespace sky {

class levelslect_trainny : public Behaviour {
  public:
    static void registerType();

    /// The live list.
    static inline Ref<levelslect_trainny> instance;
    /// Level buttons in level order: position i is level i + 1.
    std::vector<Ref<GameObject>> lvlss;
    /// The list's play button, hidden until a level is chosen.
    Ref<GameObject> levelSelectBtn_trainny;

    void start() override;
    void update() override;
};

}  // namespace sky
