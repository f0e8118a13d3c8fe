#pragma once
// The rescue list's marker: stands on the first rescue level not yet completed.
#include <vector>

#include "engine/core/Core.h"

namespace sky {

class Rescue : public Behaviour {
  public:
    static void registerType();

    static constexpr int kPositions = 10;

    /// The live marker behaviour.
    static inline Ref<Rescue> instance;
    /// One marker and one objective card per list position.
    std::vector<Ref<GameObject>> RedBox;
    std::vector<Ref<GameObject>> objvtiv;

    void start() override;
    /// Marks the first level not yet completed.
    void Currentlvl();
};

}  // namespace sky
