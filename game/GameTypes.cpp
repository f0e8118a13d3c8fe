#include "game/GameTypes.h"

#include "game/audio/MyAudioSettings.h"
#include "game/audio/PlaySound.h"
#include "game/flight/Aircraft_Handle.h"
#include "game/flight/BlastExplosion.h"
#include "game/flight/FuelHandling.h"
#include "game/flight/Fuel_count_down.h"
#include "game/flight/HeliController.h"
#include "game/flight/HeliGhumayoo.h"
#include "game/flight/JoyBtns_On.h"
#include "game/flight/RotateProperller.h"
#include "game/flight/Rotate_propeller_new.h"
#include "game/flight/Yoke.h"
#include "game/flight/chk_collider.h"
#include "game/flight/collisionDetect.h"
#include "game/flight/plane_activator.h"
#include "game/flight/rayCast.h"
#include "game/flight/speedometer.h"
#include "game/UiAnimationProperties.h"
#include "game/state/SharedStateTypes.h"

namespace sky {

void registerGameTypes() {
    registerSharedStateTypes();
    registerUiAnimationProperties();
    MyAudioSettings::registerType();
    PlaySound::registerType();
    Aircraft_Handle::registerType();
    BlastExplosion::registerType();
    FuelHandling::registerType();
    Fuel_count_down::registerType();
    HeliController::registerType();
    HeliGhumayoo::registerType();
    JoyBtns_On::registerType();
    RotateProperller::registerType();
    Rotate_propeller_new::registerType();
    Yoke::registerType();
    chk_collider::registerType();
    collisionDetect::registerType();
    plane_activator::registerType();
    rayCast::registerType();
    speedometer::registerType();
}

}  // namespace sky
