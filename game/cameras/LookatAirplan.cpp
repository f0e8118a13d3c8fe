#include "game/cameras/LookatAirplan.h"

namespace sky {
namespace {

constexpr const char* kPlayerTag = "Player";

}  // namespace

void LookatAirplan::registerType() {
    TypeRegistry::add<LookatAirplan>("LookatAirplan");
}

void LookatAirplan::start() {
    player_ = GameObject::findWithTag(kPlayerTag);
}

void LookatAirplan::update() {
    GameObject* aircraft = player_.get();
    if (!aircraft || !aircraft->activeInHierarchy() || !aircraft->compareTag(kPlayerTag)) {
        // The level may show its aircraft later than this camera starts.
        aircraft = GameObject::findWithTag(kPlayerTag);
        player_ = aircraft;
        if (!aircraft) return;
    }
    transform().lookAt(aircraft->transform().position());
}

}  // namespace sky
