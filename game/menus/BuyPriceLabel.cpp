/*
 * Polls the menu's price and the stored cash each frame and rewrites both labels when either
 * differs from the pair shown last.
 */
#include "game/menus/BuyPriceLabel.h"

#include "engine/prefs/Prefs.h"
#include "game/state/Keys.h"

namespace sky {

void BuyPriceLabel::registerType() {
    TypeRegistry::add<BuyPriceLabel>("BuyPriceLabel")
        .field("manager", &BuyPriceLabel::manager)
        .field("priceText", &BuyPriceLabel::priceText)
        .field("balanceText", &BuyPriceLabel::balanceText)
        .field("pricePrefix", &BuyPriceLabel::pricePrefix)
        .field("balancePrefix", &BuyPriceLabel::balancePrefix)
        .field("enoughColor", &BuyPriceLabel::enoughColor)
        .field("shortColor", &BuyPriceLabel::shortColor);
}

void BuyPriceLabel::update() {
    const MainMenuManager_AP* menu = manager.get();
    if (!menu) return;
    const int price = menu->priceOnShow();
    const int cash = Prefs::getInt(keys::p_Cash);
    // Texts are rebuilt only when a number changed, so steady frames allocate nothing.
    if (price == shownPrice_ && cash == shownCash_) return;
    // Both remembered values start at -1, a price that priceOnShow never returns, so the first
    // update with a manager fills the labels.
    shownPrice_ = price;
    shownCash_ = cash;
    if (Text* t = priceText.get()) t->text = pricePrefix + std::to_string(price);
    if (Text* t = balanceText.get()) {
        t->text = balancePrefix + std::to_string(cash);
        // Cash equal to the price counts as enough, matching Buyplane, which refuses only when
        // cash is lower.
        t->color = cash < price ? shortColor : enoughColor;
    }
}

}  // namespace sky
