/*
 * Lets animation tracks write the fields of the posing behaviours, which pose their animators from
 * them in their own updates.
 */
#include "game/scenery/AirportAnimationProperties.h"

#include "engine/anim/AnimationProperties.h"
#include "engine/core/GameObject.h"
#include "game/scenery/AircraftControl.h"
#include "game/scenery/HangarGateControl.h"

namespace sky {

void registerAirportAnimationProperties() {
    AnimationProperties::registerSetter(
        "aircraftParts",
        [](GameObject& object, const float* v, int) {
            auto* plane = object.getComponent<AircraftControl>();
            if (!plane) return;
            // The order of v is the track's component order, and the 6 passed below must equal the
            // number of values read here.
            plane->gears = v[0];
            plane->speedBrakes = v[1];
            plane->flaps = v[2];
            plane->thrustReverser = v[3];
            plane->doors = v[4];
            plane->ailerons = v[5];
        },
        6);
    AnimationProperties::registerSetter(
        "gateDoorControl",
        [](GameObject& object, const float* v, int) {
            // A single-value track, so only v[0] may be read.
            if (auto* hangar = object.getComponent<HangarGateControl>()) hangar->gateDoorControl = v[0];
        },
        1);
}

}  // namespace sky
