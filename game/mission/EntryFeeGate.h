#pragma once
// A classic level whose entry fee the life balance cannot pay does not begin: the level manager
// leaves it in its opening state and says nothing. This shows the level's life dialogue instead
// (life bonus, life bundles, back to the menu), so the player is never left before a frozen level.
#include "engine/core/Core.h"

namespace sky {

class EntryFeeGate : public Behaviour {
  public:
    static void registerType();

    Ref<GameObject> lifeDialogue;

    /// Looks once, in the first frame, after the level manager's start has charged the fee or not.
    void update() override;
};

}  // namespace sky
