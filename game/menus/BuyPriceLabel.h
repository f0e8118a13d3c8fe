#pragma once
// Puts the price of the aircraft on show on the main menu's buy button, and the cash balance beside
// it, so a tap that cannot buy (too little cash) is understood before it is made. The balance turns
// to `shortColor` while it is below the price.
#include "engine/core/Core.h"
#include "engine/ui/Text.h"
#include "game/menus/MainMenuManager_AP.h"

namespace sky {

class BuyPriceLabel : public Behaviour {
  public:
    static void registerType();

    Ref<MainMenuManager_AP> manager;
    /// Shows `pricePrefix` and the price.
    Ref<Text> priceText;
    /// Shows `balancePrefix` and the cash balance.
    Ref<Text> balanceText;
    std::string pricePrefix = "BUY  ";
    std::string balancePrefix = "YOU HAVE  ";
    Color enoughColor{1, 1, 1, 1};
    Color shortColor{1, 0.45f, 0.4f, 1};

    void update() override;

  private:
    int shownPrice_ = -1;
    int shownCash_ = -1;
};

}  // namespace sky
