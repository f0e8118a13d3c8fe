#pragma once
// A classic level flies the aircraft chosen in the classic store. The level's own behaviours (level
// manager, aircraft, their activator and chase camera) take the main menu's choice when they wake,
// so this hands them the store's choice, mapped onto the level's six aircraft, for as long as the
// level scene lives, and gives the main menu its own choice back when the level is left: aircraft
// bought in the classic store are not owned in the main menu. It must wake before the rig, so a
// level places it first.
#include <vector>

#include "engine/core/Core.h"

namespace sky {

class ClassicAircraft : public Behaviour {
  public:
    static void registerType();

    /// Level aircraft (0 … 5) flown for each store aircraft 0 … 6; the store's seventh has no
    /// aircraft of its own in a level and flies the fastest one.
    std::vector<int> levelAircraft = {0, 1, 2, 3, 4, 5, 5};

    void awake() override;
    void onDestroy() override;

    /// The level aircraft for a store aircraft, or -1 when the list has none for it.
    int levelAircraftFor(int storeAircraft) const;

  private:
    int mainMenuChoice_ = 0;
    bool handedOver_ = false;
};

}  // namespace sky
