// skyroute in the browser: the same runner as the desktop's main, with the page as its front end.
// The page's script turns the address's query into the command line (see shell/page.js).
#include <emscripten.h>

#include <cstdlib>
#include <string>

#include "app/AppHooks.h"
#include "app/AutopilotPilot.h"
#include "app/FrontEnd.h"
#include "app/GameReport.h"
#include "app/web/WebFrontEnd.h"
#include "app/web/WebStorage.h"

int main(int argc, char** argv) {
    // The preferences and the device id go to /data/skyroute, which the browser's storage fills.
    setenv("XDG_DATA_HOME", sky::kWebDataHome, 1);
    sky::WebStorage::restore(std::string(sky::kWebDataHome) + "/skyroute");

    sky::AppHooks& hooks = sky::appHooks();
    hooks.desktop = [](const sky::AppOptions& options) { return sky::runWeb(options); };
    // A scripted run (--headless --script) is drawn on the page too.
    hooks.started = sky::startWebDrawing;
    static sky::AutopilotPilot pilot;
    hooks.autopilot = &pilot;
    sky::connectGameReport(hooks);
    const int status = sky::runSkyroute(argc, argv, hooks);
    sky::WebStorage::storeChanged();
    // The page's script and its tests read the end of a scripted run here.
    EM_ASM({ Module.skyrouteStatus = $0; }, status);
    return status;
}
