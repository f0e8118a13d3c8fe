#pragma once
// What the autopilot looks up in a level when it takes the aircraft, found in one walk over the
// scene's objects and their components: a walk for each lookup made that frame the dearest of a
// flight.
#include <vector>

#include "engine/core/Core.h"

namespace sky {

class ButtonTrigger;

struct PilotSurvey {
    GameObject* hold = nullptr;   // the first widget whose pointer-down binding is the hold method
    GameObject* boost = nullptr;  // the first widget whose click binding is the boost method
    GameObject* mode = nullptr;   // the first object with a SingleCalled
    /// PilotPrompts' buttons: those click-bound to each of its methods in turn, then those it tags.
    std::vector<GameObject*> prompts;
    std::vector<ButtonTrigger*> triggers;

    /// Bindings of destroyed widgets do not count, as in UiQueries::findBound.
    static PilotSurvey of(const char* holdMethod, const char* boostMethod);
};

}  // namespace sky
