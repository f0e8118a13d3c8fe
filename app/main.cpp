// skyroute: wires the front ends and the game into the runner; everything else lives in sky_app.
#include "app/AppHooks.h"
#include "app/AutopilotPilot.h"
#include "app/FrontEnd.h"
#include "app/GameReport.h"
#include "app/desktop/DesktopFrontEnd.h"

int main(int argc, char** argv) {
    sky::AppHooks& hooks = sky::appHooks();
    // The desktop front end, the UI driver, the autopilot and the report source plug in here.
    hooks.desktop = [](const sky::AppOptions& options) { return sky::runDesktop(options); };
    hooks.screenshot = sky::writeDesktopScreenshot;
    static sky::AutopilotPilot pilot;
    hooks.autopilot = &pilot;
    sky::connectGameReport(hooks);
    return sky::runSkyroute(argc, argv, hooks);
}
