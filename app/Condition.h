#pragma once
// A COND of a scenario file, read into checks that all must hold.
#include <memory>
#include <string>
#include <vector>

#include "app/ValueSpec.h"
#include "engine/core/Math.h"

namespace sky {

enum class CheckKind {
    Scene,              // name: scene name
    Prefs,              // name: key; value
    Active,             // name: path; flag
    Text,               // name: path; text
    Static,             // name: "Class.field"; value
    Field,              // name: "Class.field" or "PATH:Class.field"; value
    Position,           // name: path; position, tol; or over: the path of the object to stand over
    TimeScale,          // value
    Log,                // text: substring
    Interactable,       // name: path; flag
    InteractableBound,  // name: method; flag
    ShownBound,         // name: method; flag
    Not,                // inner
};

struct Condition;

struct Check {
    CheckKind kind = CheckKind::Scene;
    std::string name;
    ValueSpec value;
    bool flag = false;
    std::string text;
    Vec3 position{0.0f};
    /// Position: the object whose x and z the named one must share (its height is free).
    std::string over;
    float tol = 0.01f;
    std::shared_ptr<const Condition> inner;
};

struct Condition {
    std::vector<Check> checks;
};

}  // namespace sky
