#pragma once
// A fixture behaviour that loads and shows an interstitial of the simulated ad network at start, so
// a frame shows the desktop's ad overlay.
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"

namespace sky {

class InterstitialAd;

class AdProbe : public Behaviour {
  public:
    static void registerType();
    void start() override;

    std::string adUnit = "fixture-interstitial";

  private:
    std::shared_ptr<InterstitialAd> ad_;
};

}  // namespace sky
