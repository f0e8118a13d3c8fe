// The page's window into the running game for its script and its tests: a COND of the scenario
// language checked against the game as it is now (the same parser and checks as scenario files).
#include <emscripten.h>

#include <string>

#include "app/AppHooks.h"
#include "app/Condition.h"
#include "app/ConditionCheck.h"
#include "app/ConditionParser.h"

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

}  // namespace sky
