// skyroute with the probe classes of the runner's fixture scenes, for scenario files that run on
// tests/fixtures/app. Same runner, same wiring as the game's main.
#include "app/AppHooks.h"
#include "app/FrontEnd.h"
#include "app/TypeRegistrations.h"
#include "tests/app/ProbeTypes.h"

int main(int argc, char** argv) {
    sky::addTypeRegistration(sky::registerProbeTypes);
    return sky::runSkyroute(argc, argv, sky::appHooks());
}
