/*
 * Start clears the stored failure flag, then update turns the object about a single chosen axis
 * while that flag stays 0.
 */
#include "game/flight/Rotate_propeller_new.h"

#include "engine/prefs/Prefs.h"
#include "game/state/Keys.h"

namespace sky {

void Rotate_propeller_new::registerType() {
    TypeRegistry::add<Rotate_propeller_new>("Rotate_propeller_new")
        .field("speed_Rot", &Rotate_propeller_new::speed_Rot)
        .field("x", &Rotate_propeller_new::x)
        .field("y", &Rotate_propeller_new::y)
        .field("z", &Rotate_propeller_new::z);
}

void Rotate_propeller_new::start() {
    Prefs::setInt(keys::Failed, 0);
}

void Rotate_propeller_new::update() {
    if (Prefs::getInt(keys::Failed) != 0) return;
    // At most one turn is applied per frame: with y and z both set and speed_Rot 6, the turn is
    // (0, 6, 0).
    if (x)
        transform().rotate(Vec3(speed_Rot, 0, 0));
    else if (y)
        transform().rotate(Vec3(0, speed_Rot, 0));
    else if (z)
        transform().rotate(Vec3(0, 0, speed_Rot));
}

}  // namespace sky
