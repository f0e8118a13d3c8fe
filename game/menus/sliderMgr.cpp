/*
 * Turns a build index into a running load by storing it in the static levelIndex and then
 * switching on the slider object and its GameSplash_AP.
 */
#include "game/menus/sliderMgr.h"

#include "game/menus/GameSplash_AP.h"

namespace sky {

void sliderMgr::registerType() {
    TypeRegistry::add<sliderMgr>("sliderMgr")
        .field("loadingSlider", &sliderMgr::loadingSlider)
        .method("enableSlider", &sliderMgr::enableSlider)
        .staticField("levelIndex", &sliderMgr::levelIndex);
}

void sliderMgr::enableSlider(int index) {
    // Stored before the splash is enabled, because enabling starts the load.
    levelIndex = index;
    GameObject* slider = loadingSlider.get();
    GameSplash_AP* splash = slider ? slider->getComponent<GameSplash_AP>() : nullptr;
    // Covers an unassigned slider as well as one without the component.
    if (!splash) {
        Log::error("MENU: " + gameObject().path() + ": sliderMgr.loadingSlider carries no GameSplash_AP");
        return;
    }
    slider->setActive(true);
    // Its first enabling starts the load.
    splash->setEnabled(true);
}

}  // namespace sky
