#include "game/menus/LoadingSplash.h"

#include "engine/prefs/Prefs.h"
#include "engine/scene/SceneManager.h"
#include "game/state/Keys.h"

namespace sky {

void LoadingSplash::registerType() {
    TypeRegistry::add<LoadingSplash>("LoadingSplash")
        .field("loadingbar", &LoadingSplash::loadingbar)
        .field("currentamount", &LoadingSplash::currentamount)
        .field("speed", &LoadingSplash::speed);
}

void LoadingSplash::start() {
    Prefs::setInt(keys::Sounds_on, 1);
    bar_ = loadingbar ? loadingbar->getComponent<Image>() : nullptr;
    if (!bar_) Log::error("MENU: " + gameObject().path() + ": LoadingSplash.loadingbar carries no Image");
}

void LoadingSplash::update() {
    if (currentamount < kFull) {
        currentamount += speed * Time::deltaTime();
    } else {
        const int here = SceneManager::activeScene().buildIndex;
        if (here >= 0) {
            // Asked once: a next scene that does not load would fail again every frame.
            if (!asked_) SceneManager::load(here + 1);
            asked_ = true;
        } else if (!warnedNoBuildIndex_) {
            // A splash opened from a file outside the build list has no next scene; loading
            // index 0 would only start the game over.
            Log::error("MENU: " + gameObject().path() +
                       ": LoadingSplash: the scene is not in the build list");
            warnedNoBuildIndex_ = true;
        }
    }
    if (Image* bar = bar_.get()) bar->setFillAmount(currentamount / kFull);
}

}  // namespace sky
