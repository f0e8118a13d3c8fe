#include "game/ads/Gameplayads.h"

#include "game/ads/AdManager.h"

namespace sky {

void Gameplayads::registerType() {
    TypeRegistry::add<Gameplayads>("Gameplayads");
}

void Gameplayads::start() {
    if (!AdManager::instance) {
        // The ad manager comes with the first scene; a scene opened on its own has none.
        Log::error("ADS: " + gameObject().path() + ": no AdManager, no interstitial requested");
        return;
    }
    AdManager::instance->ShowInterstitialAd();
}

}  // namespace sky
