/*
 * Each frame hands six part values to the animator, one layer per kParts entry. A layer whose play
 * call fails is marked in missing_ and skipped from then on.
 */
#include "game/scenery/AircraftControl.h"

namespace sky {
namespace {

// Ties a state name to the field holding its time; the member pointer lets one loop read all six
// fields.
struct Part {
    const char* state;
    float AircraftControl::*time;
};

// Layer n poses kParts[n].
constexpr Part kParts[] = {
    {"gears", &AircraftControl::gears}, {"speedBrakes", &AircraftControl::speedBrakes},
    {"flaps", &AircraftControl::flaps}, {"thrustReverser", &AircraftControl::thrustReverser},
    {"doors", &AircraftControl::doors}, {"ailerons", &AircraftControl::ailerons},
};

}  // namespace

void AircraftControl::registerType() {
    TypeRegistry::add<AircraftControl>("AircraftControl")
        .field("gears", &AircraftControl::gears)
        .field("speedBrakes", &AircraftControl::speedBrakes)
        .field("flaps", &AircraftControl::flaps)
        .field("thrustReverser", &AircraftControl::thrustReverser)
        .field("doors", &AircraftControl::doors)
        .field("ailerons", &AircraftControl::ailerons);
}

void AircraftControl::start() {
    m_Animator = getComponent<Animator>();
}

void AircraftControl::update() {
    if (!m_Animator) return;
    for (int layer = 0; layer < int(std::size(kParts)); ++layer) {
        // missing_ has six slots and is indexed by layer without a check, so it has to grow along
        // with kParts.
        if (missing_[layer]) continue;
        // Layer 2, for example, plays the state flaps, and a flaps value of 0.5 holds it halfway.
        if (!m_Animator->play(kParts[layer].state, layer, this->*kParts[layer].time)) missing_[layer] = true;
    }
}

}  // namespace sky
