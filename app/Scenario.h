#pragma once
// A scenario file read into steps, each checked for shape before anything runs.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/Condition.h"
#include "engine/core/Arg.h"
#include "engine/core/FieldCodec.h"
#include "engine/input/Key.h"
#include "engine/input/Touch.h"
#include "engine/platform/Application.h"

namespace sky {

enum class StepKind {
    Scene,
    Wait,
    Frames,
    Until,
    Click,
    ClickBound,
    Hold,
    HoldBound,
    Drag,
    Touch,
    Key,
    Tilt,
    Call,
    Prefs,
    Static,
    Network,
    Autopilot,
    Expect,
};

/// The step's word in scenario files ("click_bound").
const char* stepKeyOf(StepKind kind);

struct PrefsEdit {
    bool deleteAll = false;
    std::vector<std::string> deletes;
    std::vector<std::pair<std::string, Json>> sets;  // integer or text
};

struct Step {
    StepKind kind = StepKind::Expect;
    int number = 0;  // 1-based place in the file
    Json source;     // as written, for the output lines

    std::string target;      // scene, path (click, hold, drag, call object), method (*_bound, call)
    std::string method;      // call
    std::optional<Arg> arg;  // click_bound, call
    double seconds = 0;      // wait, hold, until time-out
    std::int64_t frames = 0;
    float value = 0;  // drag
    Key key = Key::Escape;
    Vec3 tilt{0.0f};
    std::vector<Touch> touches;
    PrefsEdit prefs;
    std::vector<std::pair<std::string, Json>> statics;
    /// network: the reachability the game reads from now on; nullopt reads the machine's own.
    std::optional<NetworkReachability> network;
    bool on = false;                             // autopilot
    std::shared_ptr<const Condition> condition;  // until, expect
};

struct Scenario {
    std::string label;  // the file, for messages
    std::vector<Step> steps;
};

}  // namespace sky
