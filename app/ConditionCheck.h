#pragma once
// Evaluating a COND against the running game.
#include <string>

#include "app/Condition.h"

namespace sky {

class UiDriver;

enum class Verdict {
    Holds,
    Fails,
    Unknown,      ///< cannot tell now: a missing or ambiguous object, an unknown class; never passes
    NotRunnable,  ///< needs a module that is not built (the UI); waiting will not help
};

struct ConditionResult {
    Verdict verdict = Verdict::Holds;
    /// What did not hold, in words ("scene is \"Splash\", expected \"MainMenu\"; ...").
    std::string details;
};

/// `ui` may be null: checks that need it are then not runnable. `not` turns Holds into Fails and
/// back, and keeps Unknown and NotRunnable, so a typo in a path never makes a negated check pass.
ConditionResult evaluateCondition(const Condition& condition, UiDriver* ui);

}  // namespace sky
