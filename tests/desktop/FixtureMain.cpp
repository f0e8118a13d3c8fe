// skyroute with the desktop fixtures' probe classes: the same runner and desktop front end as the game.
#include "app/AppHooks.h"
#include "app/FrontEnd.h"
#include "app/TypeRegistrations.h"
#include "app/desktop/DesktopFrontEnd.h"
#include "tests/desktop/AdProbe.h"
#include "tests/desktop/GuiProbe.h"
#include "tests/desktop/StepProbe.h"

int main(int argc, char** argv) {
    sky::addTypeRegistration(sky::GuiProbe::registerType);
    sky::addTypeRegistration(sky::AdProbe::registerType);
    sky::addTypeRegistration(sky::StepProbe::registerType);
    sky::AppHooks& hooks = sky::appHooks();
    hooks.desktop = [](const sky::AppOptions& options) { return sky::runDesktop(options); };
    hooks.screenshot = sky::writeDesktopScreenshot;
    return sky::runSkyroute(argc, argv, hooks);
}
