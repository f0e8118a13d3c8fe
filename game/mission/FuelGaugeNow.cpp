#include "game/mission/FuelGaugeNow.h"

#include "game/mission/GameManager_AP.h"

namespace sky {

void FuelGaugeNow::registerType() {
    TypeRegistry::add<FuelGaugeNow>("FuelGaugeNow").method("show", &FuelGaugeNow::show);
}

void FuelGaugeNow::show() {
    const GameManager_AP* manager = GameManager_AP::instance.get();
    if (!manager) return;
    const int level = manager->fuel_index;
    // An empty tank or a level the gauge has no image for leaves the gauge to the manager.
    if (level < 0 || level >= int(manager->fuel.size())) return;
    for (std::size_t i = 0; i < manager->fuel.size(); ++i)
        if (GameObject* image = manager->fuel[i].get()) image->setActive(int(i) == level);
}

}  // namespace sky
