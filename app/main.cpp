// skyroute: wires the front ends and the game into the runner; everything else lives in sky_app.
#include "app/AppHooks.h"
#include "app/AutopilotPilot.h"
#include "app/FrontEnd.h"
#include "app/desktop/DesktopFrontEnd.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/mission/GameManager_AP.h"

namespace {

// The level manager pays the reward or shows the failure once, in an update after the outcome.
bool levelHandledOutcome() {
    for (const auto& object : sky::Runtime::objects())
        if (const auto* manager = object->getComponent<sky::GameManager_AP>())
            return sky::GameManager_AP::isComplete ? !manager->isCompleteOnce : !manager->isFailedOnce;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    sky::AppHooks& hooks = sky::appHooks();
    // The desktop front end, the UI driver, the autopilot and the report source plug in here.
    hooks.desktop = [](const sky::AppOptions& options) { return sky::runDesktop(options); };
    hooks.screenshot = sky::writeDesktopScreenshot;
    static sky::AutopilotPilot pilot;
    hooks.autopilot = &pilot;
    hooks.report.outcome = [] {
        if (sky::GameManager_AP::isComplete) return std::string("complete");
        return std::string(sky::GameManager_AP::isFailed ? "failed" : "none");
    };
    hooks.report.routeItems = [] { return sky::GameManager_AP::sprite_obj_count; };
    hooks.report.handled = levelHandledOutcome;
    return sky::runSkyroute(argc, argv, hooks);
}
