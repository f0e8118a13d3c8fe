/*
 * Turns the JSON text of a scenario into a list of typed steps, stopping at the first thing that
 * has the wrong shape. Control runs from the file reader to the text parser, which checks nesting,
 * parses the JSON and hands each array element to parseStep. That function finds the one step key,
 * checks the keys beside it against the kSteps table, and passes larger values to a helper for
 * their kind. Helpers report through a returned text where empty means success, and the text
 * parser puts the file label and step number in front of it.
 */
#include "app/ScenarioParser.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

#include "app/ConditionParser.h"
#include "engine/core/JsonFile.h"

namespace sky {
namespace {

struct StepWord {
    const char* key;
    StepKind kind;
    const char* companions[2];  // keys that may stand beside it
};

// The one list of step words, read both when parsing and by stepKeyOf. Rows written with {} have
// null companions. The size must match the number of rows: a spare element would have a null key,
// which stepWord would then compare with. A new kind also needs its case in parseStep.
constexpr std::array<StepWord, 18> kSteps{{
    {"scene", StepKind::Scene, {}},
    {"wait", StepKind::Wait, {}},
    {"frames", StepKind::Frames, {}},
    {"until", StepKind::Until, {"timeout"}},
    {"click", StepKind::Click, {}},
    {"click_bound", StepKind::ClickBound, {"arg"}},
    {"hold", StepKind::Hold, {"seconds"}},
    {"hold_bound", StepKind::HoldBound, {"seconds"}},
    {"drag", StepKind::Drag, {"value"}},
    {"touch", StepKind::Touch, {}},
    {"key", StepKind::Key, {}},
    {"tilt", StepKind::Tilt, {}},
    {"call", StepKind::Call, {}},
    {"prefs", StepKind::Prefs, {}},
    {"static", StepKind::Static, {}},
    {"network", StepKind::Network, {}},
    {"autopilot", StepKind::Autopilot, {}},
    {"expect", StepKind::Expect, {}},
}};

constexpr double kDefaultUntilTimeout = 10.0;
constexpr double kDefaultHoldSeconds = 1.0;

const StepWord* stepWord(std::string_view key) {
    for (const auto& w : kSteps)
        if (key == w.key) return &w;
    return nullptr;
}

// Has to name every word used in the companions column of kSteps. A word listed there but not here
// would be refused by parseStep as an unknown step key before allows() is asked.
bool isCompanion(std::string_view key) {
    return key == "timeout" || key == "arg" || key == "seconds" || key == "value";
}

bool allows(const StepWord& w, std::string_view key) {
    // Unused slots are null and must be skipped before the comparison, which reads a C string.
    for (const char* c : w.companions)
        if (c && key == c) return true;
    return false;
}

std::string inQuotes(std::string_view s) {
    return quotedForMessage(std::string(s));
}

bool isFinite(const Json& j) {
    return j.is_number() && std::isfinite(j.get<double>());
}

bool parseArg(const Json& j, Arg& out) {
    if (j.is_boolean())
        out = Arg::ofBool(j.get<bool>());
    else if (j.is_string())
        out = Arg::ofText(j.get<std::string>());
    else if (j.is_number_integer() && !j.is_number_unsigned() && j.get<std::int64_t>() >= INT32_MIN &&
             j.get<std::int64_t>() <= INT32_MAX)
        out = Arg::ofInt(int(j.get<std::int64_t>()));
    else if (j.is_number_unsigned() && j.get<std::uint64_t>() <= INT32_MAX)
        out = Arg::ofInt(int(j.get<std::uint64_t>()));
    else if (j.is_number_float() && std::isfinite(j.get<double>()))
        out = Arg::ofFloat(j.get<float>());
    else
        return false;
    return true;
}

// `out` must point to n floats in a row; callers pass the address of a vector's x and rely on the
// other components following it. On failure the elements before the bad one have already been
// written, so the target is only meaningful after true.
bool parseVec(const Json& j, std::size_t n, float* out) {
    if (!j.is_array() || j.size() != n) return false;
    for (std::size_t i = 0; i < n; ++i) {
        if (!isFinite(j[i])) return false;
        out[i] = j[i].get<float>();
    }
    return true;
}

bool phaseFromName(std::string name, TouchPhase& out) {
    // The name is taken by value and lowered in place, so \"Began\" and \"began\" both match. The
    // cast is needed because tolower is undefined for negative char values.
    for (char& ch : name) ch = char(std::tolower(static_cast<unsigned char>(ch)));
    constexpr std::pair<const char*, TouchPhase> names[] = {{"began", TouchPhase::Began},
                                                            {"moved", TouchPhase::Moved},
                                                            {"stationary", TouchPhase::Stationary},
                                                            {"ended", TouchPhase::Ended},
                                                            {"canceled", TouchPhase::Canceled}};
    for (const auto& [n, p] : names)
        if (name == n) {
            out = p;
            return true;
        }
    return false;
}

// Each helper returns an error text naming the key, empty when fine.
using Fault = std::string;

Fault parseTouches(const Json& j, std::vector<Touch>& out) {
    if (!j.is_array()) return "\"touch\": expected a list of touches";
    if (j.size() > std::size_t(kMaxTouches))
        return "\"touch\": at most " + std::to_string(kMaxTouches) + " touches in one frame";
    for (std::size_t i = 0; i < j.size(); ++i) {
        const std::string at = "\"touch\"[" + std::to_string(i) + "]";
        const Json& t = j[i];
        if (!t.is_object())
            return at + ": expected {\"finger\": 0, \"position\": [x, y], \"phase\": \"began\"}";
        Touch touch;
        bool hasPosition = false;
        for (auto it = t.begin(); it != t.end(); ++it) {
            const std::string& key = it.key();
            if (key == "finger") {
                // An unsigned number too large for int64 comes back negative, for example
                // 18446744073709551615 as −1, so the lower bound refuses it as well. The same
                // holds for the tap count below and for the \"frames\" step.
                if (!it->is_number_integer() || it->get<std::int64_t>() < 0 || it->get<std::int64_t>() > 1000)
                    return at + ".finger: expected a finger number 0..1000";
                touch.fingerId = int(it->get<std::int64_t>());
            } else if (key == "position") {
                if (!parseVec(*it, 2, &touch.position.x)) return at + ".position: expected [x, y] in pixels";
                hasPosition = true;
            } else if (key == "delta") {
                if (!parseVec(*it, 2, &touch.deltaPosition.x))
                    return at + ".delta: expected [dx, dy] in pixels";
            } else if (key == "phase") {
                if (!it->is_string() || !phaseFromName(it->get<std::string>(), touch.phase))
                    return at + ".phase: expected began, moved, stationary, ended or canceled";
            } else if (key == "taps") {
                if (!it->is_number_integer() || it->get<std::int64_t>() < 1 || it->get<std::int64_t>() > 100)
                    return at + ".taps: expected a tap count 1..100";
                touch.tapCount = int(it->get<std::int64_t>());
            } else {
                return at + ": unknown key " + inQuotes(key) + " (finger, position, delta, phase, taps)";
            }
        }
        // Position is the only required key; the others keep the defaults of Touch when they are
        // left out.
        if (!hasPosition) return at + ": \"position\" is missing";
        out.push_back(touch);
    }
    return {};
}

Fault parseCall(const Json& j, Step& step) {
    if (!j.is_object()) return "\"call\": expected {\"object\": PATH, \"method\": NAME, \"arg\": A}";
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        // Both names share one check, and the key chooses which field of the step is filled. Since
        // an empty text is refused here, an empty field after the loop can only mean that the key
        // was absent.
        if (key == "object" || key == "method") {
            if (!it->is_string() || it->get<std::string>().empty())
                return "\"call\"." + key + ": expected a name";
            (key == "object" ? step.target : step.method) = it->get<std::string>();
        } else if (key == "arg") {
            Arg arg;
            if (!parseArg(*it, arg)) return "\"call\".arg: expected an int, float, bool or text";
            step.arg = arg;
        } else {
            return "\"call\": unknown key " + inQuotes(key) + " (object, method, arg)";
        }
    }
    if (step.target.empty()) return "\"call\": \"object\" is missing";
    if (step.method.empty()) return "\"call\": \"method\" is missing";
    return {};
}

// Deletes, sets and the delete_all flag go into separate fields, so the edit does not record in
// which order the file gave them. An empty object is refused, as it would change nothing.
Fault parsePrefs(const Json& j, PrefsEdit& edit) {
    if (!j.is_object() || j.empty())
        return "\"prefs\": expected {\"set\": {...}, \"delete\": [...], \"delete_all\": bool}";
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        if (key == "set") {
            if (!it->is_object()) return "\"prefs\".set: expected {KEY: integer or text}";
            for (auto kv = it->begin(); kv != it->end(); ++kv) {
                const Json& v = *kv;
                // Signed and unsigned values are compared in their own type. Read as int64,
                // 18446744073709551615 would become −1 and pass the range check.
                const bool int32 = v.is_number_integer() &&
                                   (v.is_number_unsigned() ? v.get<std::uint64_t>() <= INT32_MAX
                                                           : v.get<std::int64_t>() >= INT32_MIN &&
                                                                 v.get<std::int64_t>() <= INT32_MAX);
                if (!int32 && !v.is_string())
                    return "\"prefs\".set " + inQuotes(kv.key()) +
                           ": a preference holds a 32-bit integer or a text";
                // Kept as JSON, so whoever applies the edit can still tell an integer from a text.
                edit.sets.emplace_back(kv.key(), v);
            }
        } else if (key == "delete") {
            if (!it->is_array()) return "\"prefs\".delete: expected a list of keys";
            for (const Json& k : *it) {
                if (!k.is_string()) return "\"prefs\".delete: expected a list of keys";
                edit.deletes.push_back(k.get<std::string>());
            }
        } else if (key == "delete_all") {
            if (!it->is_boolean()) return "\"prefs\".delete_all: expected true or false";
            edit.deleteAll = it->get<bool>();
        } else {
            return "\"prefs\": unknown key " + inQuotes(key) + " (set, delete, delete_all)";
        }
    }
    return {};
}

/// "none", "carrier" or "local" fix the reachability the game reads; "machine" gives it back to the
/// machine's interfaces.
Fault parseNetwork(const Json& j, Step& step) {
    constexpr std::pair<const char*, NetworkReachability> kNames[] = {
        {"none", NetworkReachability::NotReachable},
        {"carrier", NetworkReachability::ReachableViaCarrierDataNetwork},
        {"local", NetworkReachability::ReachableViaLocalAreaNetwork}};
    // A value that is not a text matches none of the words and ends in the same error as an
    // unknown word.
    const std::string name = j.is_string() ? j.get<std::string>() : std::string();
    for (const auto& [word, reachability] : kNames)
        if (name == word) {
            step.network = reachability;
            return {};
        }
    if (name == "machine") {
        // An empty optional stands for the machine's own state. Steps of other kinds hold it too,
        // so it has a meaning only together with the Network kind.
        step.network.reset();
        return {};
    }
    // Unlike the other helpers, this one leaves out the key; parseStep puts it in front.
    return ": expected \"none\", \"carrier\", \"local\" or \"machine\"";
}

// Works in three stages: find the step key, check and store its value, then read the companions.
// The step is filled as the checks go, so it may be half written when an error text comes back.
Fault parseStep(const Json& j, Step& step) {
    if (!j.is_object()) return "expected an object such as {\"wait\": 1}";
    const StepWord* word = nullptr;
    for (auto it = j.begin(); it != j.end(); ++it) {
        const StepWord* w = stepWord(it.key());
        // A second step key is an error rather than a second step: {\"wait\": 1, \"click\": \"A\"}
        // is refused, because the keys of an object give no dependable order to run them in.
        if (w && word)
            return inQuotes(it.key()) + ": a step has one step key, and this one also has " +
                   inQuotes(word->key);
        if (w)
            word = w;
        else if (!isCompanion(it.key()))
            return inQuotes(it.key()) + ": unknown step key";
    }
    if (!word) return "no step key (scene, wait, frames, until, click, ..., expect)";
    // A second pass, because a companion may be met before the step key that decides whether it is
    // allowed. In {\"timeout\": 5, \"wait\": 1} both keys are known words, yet \"timeout\" is
    // refused since the row for \"wait\" lists no companions.
    for (auto it = j.begin(); it != j.end(); ++it)
        if (isCompanion(it.key()) && !allows(*word, it.key()))
            return inQuotes(it.key()) + ": does not go with " + inQuotes(word->key);

    step.kind = word->kind;
    const std::string key = word->key;
    // Reading a missing key from constant JSON is undefined; the key is known to exist because
    // `word` was found among the keys of j.
    const Json& v = j[key];
    const std::string at = inQuotes(key);
    switch (word->kind) {
        case StepKind::Scene:
        case StepKind::Click:
        case StepKind::ClickBound:
        case StepKind::Hold:
        case StepKind::HoldBound:
        case StepKind::Drag:
            // Six kinds share the target field and differ only in the message. A scene index has
            // to be written as text too: \"3\" is accepted and a bare 3 is not.
            if (!v.is_string() || v.get<std::string>().empty())
                return at + (word->kind == StepKind::Scene ? ": expected a scene name, index or file"
                             : word->kind == StepKind::ClickBound || word->kind == StepKind::HoldBound
                                 ? ": expected a method name"
                                 : ": expected an object path");
            step.target = v.get<std::string>();
            break;
        case StepKind::Wait:
            if (!isFinite(v) || v.get<double>() < 0) return at + ": expected a number of seconds >= 0";
            step.seconds = v.get<double>();
            break;
        case StepKind::Frames:
            if (!v.is_number_integer() || v.get<std::int64_t>() < 0)
                return at + ": expected a whole number of frames >= 0";
            step.frames = v.get<std::int64_t>();
            break;
        case StepKind::Until:
        case StepKind::Expect: {
            // Built as a mutable object for the parser to fill, then stored as a pointer to const,
            // so copies of the step share one condition that cannot be changed through them.
            auto condition = std::make_shared<Condition>();
            std::string error;
            // The text from parseCondition is passed on as it is. It must not be empty on failure,
            // since parseStep's caller takes an empty text for success.
            if (!parseCondition(v, key, *condition, error)) return error;
            step.condition = std::move(condition);
            break;
        }
        case StepKind::Touch:
            if (Fault f = parseTouches(v, step.touches); !f.empty()) return f;
            break;
        case StepKind::Key: {
            if (!v.is_string()) return at + ": expected a key name such as \"Escape\"";
            const auto k = keyFromName(v.get<std::string>());
            if (!k) return at + ": " + inQuotes(v.get<std::string>()) + " is not a key";
            step.key = *k;
            break;
        }
        case StepKind::Tilt:
            if (!parseVec(v, 3, &step.tilt.x)) return at + ": expected [x, y, z] in g";
            break;
        case StepKind::Call:
            if (Fault f = parseCall(v, step); !f.empty()) return f;
            break;
        case StepKind::Prefs:
            if (Fault f = parsePrefs(v, step.prefs); !f.empty()) return f;
            break;
        case StepKind::Static:
            if (!v.is_object() || v.empty()) return at + ": expected {\"Class.field\": VALUE}";
            for (auto it = v.begin(); it != v.end(); ++it) {
                const auto dot = it.key().find('.');
                // Only the first dot is looked at, and it needs something on both sides:
                // \".lives\" and \"Game.\" are refused, while \"A.b.c\" passes with everything
                // after \"A.\" as the field. Neither the names nor the value are checked further
                // here.
                if (dot == std::string::npos || dot == 0 || dot + 1 == it.key().size())
                    return at + " " + inQuotes(it.key()) + ": expected \"Class.field\"";
                step.statics.emplace_back(it.key(), *it);
            }
            break;
        case StepKind::Network:
            if (Fault f = parseNetwork(v, step); !f.empty()) return at + f;
            break;
        case StepKind::Autopilot:
            if (!v.is_boolean()) return at + ": expected true or false";
            step.on = v.get<bool>();
            break;
    }

    // The companions are read after the switch, once the main value has proved good. The second
    // pass above has already refused them on other kinds, so each block need only look at its own.
    // A time-out of 0 is allowed.
    if (word->kind == StepKind::Until) {
        step.seconds = kDefaultUntilTimeout;
        if (j.contains("timeout")) {
            if (!isFinite(j["timeout"]) || j["timeout"].get<double>() < 0)
                return "\"timeout\": expected a number of seconds >= 0";
            step.seconds = j["timeout"].get<double>();
        }
    }
    if (word->kind == StepKind::Hold || word->kind == StepKind::HoldBound) {
        step.seconds = kDefaultHoldSeconds;
        if (j.contains("seconds")) {
            if (!isFinite(j["seconds"]) || j["seconds"].get<double>() < 0)
                return "\"seconds\": expected a number of seconds >= 0";
            step.seconds = j["seconds"].get<double>();
        }
    }
    if (word->kind == StepKind::ClickBound && j.contains("arg")) {
        Arg arg;
        if (!parseArg(j["arg"], arg)) return "\"arg\": expected an int, float, bool or text";
        step.arg = arg;
    }
    if (word->kind == StepKind::Drag) {
        // The slider value has no default, so unlike the other companions it must be present.
        if (!j.contains("value") || !isFinite(j["value"]))
            return "\"value\": expected the slider value to drag to";
        step.value = j["value"].get<float>();
    }
    return {};
}

// Deepest bracket nesting of a JSON text, outside strings; scanned before parsing so a hostile file
// cannot exhaust the stack in the recursive copies and dumps that follow.
int nestingOf(std::string_view text) {
    // The text [{\"a\": \"][\"}] gives 2, as brackets inside strings are ignored. Kinds and
    // balance of brackets are not checked; that is left to the JSON parser.
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char ch : text) {
        if (inString) {
            // The character after a backslash is skipped whatever it is, so an escaped quote does
            // not end the string and an escaped backslash does not escape the quote that follows
            // it.
            if (escaped)
                escaped = false;
            else if (ch == '\\')
                escaped = true;
            else if (ch == '"')
                inString = false;
        } else if (ch == '"') {
            inString = true;
        } else if (ch == '[' || ch == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (ch == ']' || ch == '}') {
            --depth;
        }
    }
    return deepest;
}

// Counts the outer array and the step object too: [{\"touch\": [{\"position\": [1, 2]}]}] is
// already 5 deep. Exactly 64 levels pass and 65 are refused.
constexpr int kMaxFileNesting = 64;

}  // namespace

// The returned text is a literal from the table and stays valid for the whole run. A kind without
// a row gives \"?\".
const char* stepKeyOf(StepKind kind) {
    for (const auto& w : kSteps)
        if (w.kind == kind) return w.key;
    return "?";
}

bool parseScenarioText(std::string_view text, const std::string& label, Scenario& out, std::string& error) {
    // Clears what the caller passed in, so nothing of an earlier scenario is left. After a failure
    // `out` still holds the label and any steps read before the bad one, so it should be used only
    // when true is returned.
    out = Scenario();
    out.label = label;
    // Must come before the parse and before doc[i] is copied into the step, because those are what
    // the depth limit protects.
    if (nestingOf(text) > kMaxFileNesting) {
        error = label + ": nested more than " + std::to_string(kMaxFileNesting) + " levels deep";
        return false;
    }
    Json doc;
    if (!parseJsonText(text, label, doc, error)) return false;
    if (!doc.is_array()) {
        error = label + ": expected a JSON array of steps, e.g. [{\"wait\": 1}]";
        return false;
    }
    for (std::size_t i = 0; i < doc.size(); ++i) {
        Step step;
        // Counted from 1, so the first element of the array is reported as step 1.
        step.number = int(i + 1);
        step.source = doc[i];
        if (Fault f = parseStep(doc[i], step); !f.empty()) {
            error = label + ": step " + std::to_string(step.number) + ": " + f;
            return false;
        }
        out.steps.push_back(std::move(step));
    }
    return true;
}

bool parseScenarioFile(const std::filesystem::path& file, Scenario& out, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = file.string() + ": cannot read the scenario file";
        return false;
    }
    std::ostringstream text;
    // An empty file inserts nothing, which sets the fail bit of `text` and not of `in`, so it goes
    // on to the parser as an empty text.
    text << in.rdbuf();
    if (in.bad()) {
        error = file.string() + ": cannot read the scenario file";
        return false;
    }
    return parseScenarioText(text.str(), file.string(), out, error);
}

}  // namespace sky
