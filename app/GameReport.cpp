#include "app/GameReport.h"

#include <string>

#include "game/mission/GameManager_AP.h"

namespace sky {
namespace {

// The level manager pays the reward or shows the failure once, in an update after the outcome.
bool levelHandledOutcome() {
    const GameManager_AP* manager = GameManager_AP::instance.get();
    if (!manager) return true;
    return GameManager_AP::isComplete ? !manager->isCompleteOnce : !manager->isFailedOnce;
}

}  // namespace

void connectGameReport(AppHooks& hooks) {
    hooks.report.outcome = [] {
        if (GameManager_AP::isComplete) return std::string("complete");
        return std::string(GameManager_AP::isFailed ? "failed" : "none");
    };
    hooks.report.routeItems = [] { return GameManager_AP::sprite_obj_count; };
    hooks.report.handled = levelHandledOutcome;
}

}  // namespace sky
