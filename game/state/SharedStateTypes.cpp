/*
 * Puts the class-wide fields of the level manager, menus, store and ads into the type registry in
 * one call. It adds static fields only, with no scene fields or callable methods.
 */
#include "game/state/SharedStateTypes.h"

#include "game/ads/AdManager.h"
#include "game/menus/Loadings.h"
#include "game/menus/MainMenuManager_AP.h"
#include "game/menus/Menu_Manager.h"
#include "game/menus/sliderMgr.h"
#include "game/mission/GameManager_AP.h"
#include "game/store/Store_Manager.h"

namespace sky {

void registerSharedStateTypes() {
    // Of these, the store reads isLevel_Continue and current_Level_unlocked to decide which level
    // button to trigger when its level screen opens.
    TypeRegistry::add<GameManager_AP>("GameManager_AP")
        .staticField("IsHelipnl", &GameManager_AP::IsHelipnl)
        .staticField("isPause", &GameManager_AP::isPause)
        .staticField("isComplete", &GameManager_AP::isComplete)
        .staticField("isLevelShow", &GameManager_AP::isLevelShow)
        .staticField("isFailed", &GameManager_AP::isFailed)
        .staticField("end_fuel_once", &GameManager_AP::end_fuel_once)
        .staticField("isLevel_Continue", &GameManager_AP::isLevel_Continue)
        .staticField("ad_bonus_health", &GameManager_AP::ad_bonus_health)
        .staticField("current_Level_unlocked", &GameManager_AP::current_Level_unlocked)
        .staticField("score", &GameManager_AP::score)
        .staticField("index", &GameManager_AP::index)
        .staticField("sprite_obj_count", &GameManager_AP::sprite_obj_count)
        .staticField("instance", &GameManager_AP::instance);
    // A separate variable from Store_Manager's plane_number, although the field name is the same;
    // setting one does not move the other.
    TypeRegistry::add<MainMenuManager_AP>("MainMenuManager_AP")
        .staticField("plane_number", &MainMenuManager_AP::plane_number);
    // The store shows its select button only while this is set.
    TypeRegistry::add<Menu_Manager>("Menu_Manager").staticField("isPlay", &Menu_Manager::isPlay);
    TypeRegistry::add<Loadings>("Loadings").staticField("Alert", &Loadings::Alert);
    TypeRegistry::add<sliderMgr>("sliderMgr").staticField("levelIndex", &sliderMgr::levelIndex);
    // Store_Manager::registerType lists these four fields under the same type name, so a renamed
    // field has to change in both places.
    TypeRegistry::add<Store_Manager>("Store_Manager")
        .staticField("plane_number", &Store_Manager::plane_number)
        .staticField("healthBundle1_amount", &Store_Manager::healthBundle1_amount)
        .staticField("healthBundle2_amount", &Store_Manager::healthBundle2_amount)
        .staticField("instance", &Store_Manager::instance);
    TypeRegistry::add<AdManager>("AdManager").staticField("instance", &AdManager::instance);
}

}  // namespace sky
