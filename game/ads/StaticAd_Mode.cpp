/*
 * Swaps two promotion pictures on a self-restarting timer and turns button presses into a store
 * page or, when offline, the no-network panel.
 */
#include "game/ads/StaticAd_Mode.h"

#include "engine/platform/Application.h"

namespace sky {

void StaticAd_Mode::registerType() {
    TypeRegistry::add<StaticAd_Mode>("StaticAd_Mode")
        .field("urlPanel", &StaticAd_Mode::urlPanel)
        .field("Ad1", &StaticAd_Mode::Ad1)
        .field("Ad2", &StaticAd_Mode::Ad2)
        .method("AdShooting", &StaticAd_Mode::AdShooting)
        .method("AdBike", &StaticAd_Mode::AdBike)
        .routine("Movenext", &StaticAd_Mode::Movenext);
}

void StaticAd_Mode::onEnable() {
    // Disabling only the behaviour keeps its routine running; never run two alternations at once.
    stopRoutine("Movenext");
    startRoutine("Movenext");
}

// Ad2 appears at 3 s, Ad1 at 6 s, and the next pass starts at 7 s. Ad1 therefore stays up for 1 +
// 3 = 4 seconds between passes, against 3 for Ad2.
Routine StaticAd_Mode::Movenext() {
    co_await seconds(3);
    show(Ad1, false);
    show(Ad2, true);
    co_await seconds(3);
    show(Ad2, false);
    show(Ad1, true);
    co_await seconds(1);
    startRoutine("Movenext");
}

void StaticAd_Mode::AdShooting() {
    openPromotion(kShootingLink);
}
void StaticAd_Mode::AdBike() {
    openPromotion(kBikeLink);
}

void StaticAd_Mode::openPromotion(const char* linkKey) {
    if (Application::internetReachability() == NetworkReachability::NotReachable) {
        show(urlPanel, true);
        return;
    }
    // A key that yields an empty address opens nothing.
    const std::string address = Application::link(linkKey);
    if (!address.empty()) Application::openUrl(address);
}

void StaticAd_Mode::show(const Ref<GameObject>& object, bool on) {
    if (object) object->setActive(on);
}

}  // namespace sky
