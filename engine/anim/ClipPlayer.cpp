/*
 * Adds a player to the animation service on enable and removes it on disable.
 */
#include "engine/anim/ClipPlayer.h"

#include "engine/anim/AnimationService.h"

namespace sky {

void ClipPlayer::onEnable() {
    AnimationService::instance().add(*this);
    whenEnabled();
}

void ClipPlayer::onDisable() {
    AnimationService::instance().remove(*this);
}

}  // namespace sky
