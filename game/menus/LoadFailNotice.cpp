/*
 * Watches the scene manager's count of failed loads and reacts when it differs from the last one
 * seen. bringBack then swaps the screens and starts the notice timer, which update runs down.
 */
#include "game/menus/LoadFailNotice.h"

#include "engine/scene/SceneManager.h"

namespace sky {

void LoadFailNotice::registerType() {
    TypeRegistry::add<LoadFailNotice>("LoadFailNotice")
        .field("hideOnFailure", &LoadFailNotice::hideOnFailure)
        .field("showOnFailure", &LoadFailNotice::showOnFailure)
        .field("notice", &LoadFailNotice::notice)
        .field("noticeText", &LoadFailNotice::noticeText)
        .field("message", &LoadFailNotice::message)
        .field("noticeSeconds", &LoadFailNotice::noticeSeconds);
}

void LoadFailNotice::start() {
    // Failures of earlier scenes are not this screen's to answer.
    seenFailures_ = SceneManager::failedLoads();
}

void LoadFailNotice::update() {
    if (SceneManager::failedLoads() != seenFailures_) {
        seenFailures_ = SceneManager::failedLoads();
        bringBack();
    }
    if (noticeLeft_ > 0) {
        // Unscaled time lets the notice expire even while the game's time scale is 0.
        noticeLeft_ -= Time::unscaledDeltaTime();
        if (noticeLeft_ <= 0)
            if (GameObject* panel = notice.get()) panel->setActive(false);
    }
}

void LoadFailNotice::bringBack() {
    for (const Ref<GameObject>& o : hideOnFailure)
        if (GameObject* object = o.get()) object->setActive(false);
    // Showing comes after hiding, so an object in both lists ends up visible.
    for (const Ref<GameObject>& o : showOnFailure)
        if (GameObject* object = o.get()) object->setActive(true);
    if (Text* text = noticeText.get()) text->text = message;
    if (GameObject* panel = notice.get()) {
        panel->setActive(true);
        // A new failure restarts the full time. noticeSeconds must be above 0, or the countdown
        // never begins and the panel stays up.
        noticeLeft_ = noticeSeconds;
    }
}

}  // namespace sky
