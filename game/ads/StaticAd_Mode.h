#pragma once
// The cross-promotion panel: alternates two pictures of other titles and opens their store pages,
// or shows the no-network panel when the device is offline.
#include "engine/core/Core.h"

namespace sky {

class StaticAd_Mode : public Behaviour {
  public:
    static void registerType();

    /// Shown instead of a store page when there is no internet connection.
    Ref<GameObject> urlPanel;
    Ref<GameObject> Ad1;
    Ref<GameObject> Ad2;

    /// Keys of the promoted titles' store pages in the link table of the content settings.
    static constexpr const char* kShootingLink = "promo_shooting";
    static constexpr const char* kBikeLink = "promo_bike";

    void onEnable() override;

    /// One pass of the alternation (3 s, Ad2 for 3 s, Ad1 for 1 s), then a fresh pass.
    Routine Movenext();
    /// Buttons: the store page of the promoted shooting game, or of the bike game.
    void AdShooting();
    void AdBike();

  private:
    void openPromotion(const char* linkKey);
    static void show(const Ref<GameObject>& object, bool on);
};

}  // namespace sky
