/*
 * Forwards the entry of a collider tagged Player to the shared HeliController's CompleteLevel;
 * other tags and a null instance are ignored.
 */
#include "game/mission/Lvl5Scripts.h"

#include "engine/physics/Collider.h"
#include "game/flight/HeliController.h"

namespace sky {

void Lvl5Scripts::registerType() {
    TypeRegistry::add<Lvl5Scripts>("Lvl5Scripts");
}

void Lvl5Scripts::onTriggerEnter(Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    if (HeliController* heli = HeliController::instance.get()) heli->CompleteLevel();
}

}  // namespace sky
