/*
 * Registers the probe and, at start, requests an interstitial that may be closed at once, showing
 * it when the load delivers one and logging an error otherwise.
 */
#include "tests/desktop/AdProbe.h"

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/SimulatedAdNetwork.h"

namespace sky {

void AdProbe::registerType() {
    TypeRegistry::add<AdProbe>("AdProbe").field("adUnit", &AdProbe::adUnit);
}

void AdProbe::start() {
    SimulatedAdNetwork& network = SimulatedAdNetwork::shared();
    network.settings().closableAfter = 0;
    network.loadInterstitial(
        adUnit, [this](std::shared_ptr<InterstitialAd> ad, std::optional<AdError> error) {
            if (!ad) {
                Log::error("AdProbe: no ad" + std::string(error ? ": " + error->message : ""));
                return;
            }
            // Kept in the member so this reference outlasts the callback.
            ad_ = std::move(ad);
            ad_->show();
        });
}

}  // namespace sky
