#pragma once
// The training list's marker: stands on the first training level not yet completed.
#include <vector>

#include "engine/core/Core.h"

namespace sky {

class unlocking_trainny : public Behaviour {
  public:
    static void registerType();

    static constexpr int kPositions = 20;

    /// The live marker behaviour.
    static inline Ref<unlocking_trainny> instance;
    /// One marker and one objective card per list position.
    std::vector<Ref<GameObject>> RedBox;
    std::vector<Ref<GameObject>> objvtiv;

    void start() override;
    /// Marks the first level not yet completed.
    void Currentlvl();
};

}  // namespace sky
