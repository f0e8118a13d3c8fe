/*
 * Replays one animator state at a chosen time every frame, and gives up for good after the first
 * play that fails.
 */
#include "game/scenery/HangarGateControl.h"

namespace sky {

void HangarGateControl::registerType() {
    TypeRegistry::add<HangarGateControl>("HangarGateControl")
        .field("gateDoorControl", &HangarGateControl::gateDoorControl);
}

void HangarGateControl::start() {
    m_Animator = getComponent<Animator>();
}

void HangarGateControl::update() {
    if (!m_Animator || missing_) return;
    if (!m_Animator->play("gateDoorControl", 0, gateDoorControl)) missing_ = true;
}

}  // namespace sky
