#pragma once
// Completing a classic level opens the next one in the classic menu. The menu lets the player start
// classic level L only while "level_Unlocked" is at least L, and nothing else raises it, so without
// this only the first level could ever be started. Classic levels 1 … 6 are the level manager's
// `current_Level` 2 … 7: completing `current_Level` n unlocks menu level n (at most 6), once, when the
// completion panel first shows; replaying an earlier level never lowers it.
#include "engine/core/Core.h"

namespace sky {

class ClassicUnlock : public Behaviour {
  public:
    static void registerType();

    void update() override;

  private:
    bool recorded_ = false;
};

}  // namespace sky
