#pragma once
// The missions list's marker: stands on the first mission not yet completed.
#include <vector>

#include "engine/core/Core.h"

namespace sky {

class unlocking : public Behaviour {
  public:
    static void registerType();

    static constexpr int kPositions = 20;

    /// The live marker behaviour.
    static inline Ref<unlocking> instance;
    /// One marker and one objective card per list position.
    std::vector<Ref<GameObject>> RedBox;
    std::vector<Ref<GameObject>> objvtiv;

    void start() override;
    /// Marks the first level not yet completed.
    void Currentlvl();
    /// Marks the chosen mission ("NewLevels") instead.
    void Color_CrntLevel();
};

}  // namespace sky
