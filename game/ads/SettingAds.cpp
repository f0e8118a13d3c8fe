/*
 * Registers SettingAds by name alone, with no fields or methods.
 */
#include "game/ads/SettingAds.h"

namespace sky {

void SettingAds::registerType() {
    TypeRegistry::add<SettingAds>("SettingAds");
}

}  // namespace sky
