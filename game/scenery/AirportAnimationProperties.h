#pragma once
// Clips of the airport scenery drive the posing behaviours' fields, so a parked airliner opens its
// doors and a hangar its gate on a loop of the scene's own making. Registered with the animation
// module here because it cannot see the game's classes:
//   "aircraftParts" [gears, speedBrakes, flaps, thrustReverser, doors, ailerons]   AircraftControl
//   "gateDoorControl" t                                                           HangarGateControl
// Each goes to the behaviour on the track's target object; an object without one is left alone.

namespace sky {

/// Harmless to call again.
void registerAirportAnimationProperties();

}  // namespace sky
