/*
 * Swaps the aircraft index shared with the main menu on waking and restores it on destruction.
 */
#include "game/mission/ClassicAircraft.h"

#include "game/menus/MainMenuManager_AP.h"
#include "game/store/Store_Manager.h"

namespace sky {

void ClassicAircraft::registerType() {
    TypeRegistry::add<ClassicAircraft>("ClassicAircraft")
        .field("levelAircraft", &ClassicAircraft::levelAircraft);
}

// -1 covers a negative index as well as one past the list: with the default list, 6 gives 5 and 7
// gives -1.
int ClassicAircraft::levelAircraftFor(int storeAircraft) const {
    if (storeAircraft < 0 || storeAircraft >= int(levelAircraft.size())) return -1;
    return levelAircraft[std::size_t(storeAircraft)];
}

void ClassicAircraft::awake() {
    const int flown = levelAircraftFor(Store_Manager::plane_number);
    if (flown < 0) {
        Log::info("ClassicAircraft: store aircraft " + std::to_string(Store_Manager::plane_number) +
                  " has no level aircraft; the main menu's choice flies");
        return;
    }
    mainMenuChoice_ = MainMenuManager_AP::plane_number;
    handedOver_ = true;
    MainMenuManager_AP::plane_number = flown;
}

void ClassicAircraft::onDestroy() {
    // Without a handover mainMenuChoice_ is still 0, and writing that back would overwrite the
    // menu's choice.
    if (handedOver_) MainMenuManager_AP::plane_number = mainMenuChoice_;
    handedOver_ = false;
}

}  // namespace sky
