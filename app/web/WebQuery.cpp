// The page's window into the running game for its script and its tests: a COND of the scenario
// language checked against the game as it is now (the same parser and checks as scenario files),
// and where a widget is on the screen, so a test can put a real finger on it.
#include <emscripten.h>

#include <string>

#include "app/AppHooks.h"
#include "app/Condition.h"
#include "app/ConditionCheck.h"
#include "app/ConditionParser.h"
#include "app/ObjectLookup.h"
#include "app/UiDriver.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiScreen.h"

namespace sky {
namespace {

const char* verdictName(Verdict v) {
    switch (v) {
        case Verdict::Holds:
            return "holds";
        case Verdict::Fails:
            return "fails";
        case Verdict::Unknown:
            return "unknown";
        default:
            return "not runnable";
    }
}

}  // namespace

/// `conditionJson` is a COND; answers {"verdict": "holds"|"fails"|"unknown"|"not runnable"|"error",
/// "details": "..."}. The text stays valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* skyroute_check(const char* conditionJson) {
    static std::string answer;
    Json out;
    const Json parsed = Json::parse(conditionJson ? conditionJson : "", nullptr, false);
    Condition condition;
    std::string error;
    if (parsed.is_discarded()) {
        out = {{"verdict", "error"}, {"details", "the condition is not JSON"}};
    } else if (!parseCondition(parsed, "check", condition, error)) {
        out = {{"verdict", "error"}, {"details", error}};
    } else {
        const ConditionResult r = evaluateCondition(condition, appHooks().ui);
        out = {{"verdict", verdictName(r.verdict)}, {"details", r.details}};
    }
    answer = out.dump();
    return answer.c_str();
}

/// `path` is a PATH of a scenario file; answers {"x": ..., "y": ...} (the widget's centre in the
/// drawable's pixels, origin top-left) or {"error": "..."}. The text stays valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* skyroute_locate(const char* path) {
    static std::string answer;
    Json out;
    const ObjectLookup found = findObject(path ? path : "");
    UiDriver* ui = appHooks().ui;
    if (!found.object) {
        out = {{"error", found.error}};
    } else if (!ui) {
        out = {{"error", std::string(kUiNotBuilt)}};
    } else if (const UiResult<Vec2> centre = ui->centreOf(*found.object); !centre.value) {
        out = {{"error", centre.error}};
    } else {
        // The UI counts rows from the bottom, the page from the top.
        out = {{"x", centre.value->x}, {"y", float(UiScreen::height()) - centre.value->y}};
    }
    answer = out.dump();
    return answer.c_str();
}

}  // namespace sky
