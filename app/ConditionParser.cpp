/*
 * Turns the JSON form of a condition into a flat list of checks, refusing whatever it does not
 * recognise. One function walks the keys of the object and hands each to a helper for that shape
 * of value; "not" makes it call itself on a nested condition. Each step appends to the caller's
 * condition and returns false with a located reason at the first problem. After a false, the
 * condition may hold the checks read so far and should not be used. The evaluation relies on the
 * shapes enforced here, such as a class and field name on both sides of a dot.
 */
#include "app/ConditionParser.h"

#include <cmath>

#include "engine/core/JsonFile.h"

namespace sky {
namespace {

std::string quotedKey(const std::string& s) {
    return quotedForMessage(std::string(s));
}

bool isFinite(const Json& j) {
    // The type is tested first because reading a double from a JSON value that is not a number
    // would throw.
    return j.is_number() && std::isfinite(j.get<double>());
}

// {PATH: bool}-shaped keys: active, interactable, interactable_bound, shown_bound.
bool parseFlags(const Json& j, CheckKind kind, const std::string& where, Condition& out, std::string& error) {
    // An empty object is refused because it would add no check, and a condition without checks
    // counts as holding.
    if (!j.is_object() || j.empty()) {
        error = where + ": expected an object {NAME: true|false}";
        return false;
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (!it->is_boolean()) {
            error = where + " " + quotedKey(it.key()) + ": expected true or false";
            return false;
        }
        Check c;
        c.kind = kind;
        c.name = it.key();
        c.flag = it->get<bool>();
        out.checks.push_back(std::move(c));
    }
    return true;
}

// "Class.field", or for a field also "PATH:Class.field".
bool namesClassField(CheckKind kind, const std::string& name) {
    // Only a field may carry a path before a colon. "Root/Ship:Engine.power" is cut to
    // "Engine.power", where the dot at 6 has text on both sides; "Engine." fails because nothing
    // follows the dot.
    const auto colon = kind == CheckKind::Field ? name.rfind(':') : std::string::npos;
    const std::string qualified = colon == std::string::npos ? name : name.substr(colon + 1);
    // A leading colon means an empty path, which the evaluation would take for no path at all and
    // search the whole game.
    if (colon == 0) return false;
    const auto dot = qualified.find('.');
    return dot != std::string::npos && dot > 0 && dot + 1 < qualified.size();
}

// {NAME: VALUE}-shaped keys: prefs, static, field.
bool parseValues(const Json& j, CheckKind kind, const std::string& where, Condition& out,
                 std::string& error) {
    if (!j.is_object() || j.empty()) {
        error = where + ": expected an object {NAME: VALUE}";
        return false;
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
        Check c;
        c.kind = kind;
        c.name = it.key();
        std::string why;
        if (!ValueSpec::parse(*it, c.value, why)) {
            error = where + " " + quotedKey(it.key()) + ": " + why;
            return false;
        }
        // Preference keys are free text, so only the two kinds that name a class member are held
        // to the dotted form.
        if ((kind == CheckKind::Static || kind == CheckKind::Field) && !namesClassField(kind, c.name)) {
            error = where + " " + quotedKey(it.key()) + ": expected \"Class.field\"" +
                    (kind == CheckKind::Field ? " or \"PATH:Class.field\"" : "");
            return false;
        }
        out.checks.push_back(std::move(c));
    }
    return true;
}

// An empty text is accepted here: the check compares for equality, so it asks that the object show
// nothing.
bool parseTexts(const Json& j, const std::string& where, Condition& out, std::string& error) {
    if (!j.is_object() || j.empty()) {
        error = where + ": expected an object {PATH: \"text\"}";
        return false;
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (!it->is_string()) {
            error = where + " " + quotedKey(it.key()) + ": expected a text";
            return false;
        }
        Check c;
        c.kind = CheckKind::Text;
        c.name = it.key();
        c.text = it->get<std::string>();
        out.checks.push_back(std::move(c));
    }
    return true;
}

bool parsePositions(const Json& j, const std::string& where, Condition& out, std::string& error) {
    if (!j.is_object()) {
        error = where + ": expected an object {PATH: [x, y, z] or {\"over\": PATH}, \"tol\": t}";
        return false;
    }
    // Read before the objects are walked, so one tolerance applies to every position in this group
    // wherever "tol" stands among the keys. The word is reserved and cannot name an object here.
    float tol = 0.01f;
    if (j.contains("tol")) {
        if (!isFinite(j["tol"]) || j["tol"].get<double>() < 0) {
            error = where + " \"tol\": expected a number >= 0";
            return false;
        }
        tol = j["tol"].get<float>();
    }
    // Remembered so that the end can tell whether any object was named: {"tol": 0.5} is not empty,
    // yet adds no check.
    const std::size_t first = out.checks.size();
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (it.key() == "tol") continue;
        const Json& v = *it;
        Check c;
        c.kind = CheckKind::Position;
        c.name = it.key();
        // Exactly one key is allowed, so a stray second one is reported instead of ignored. An
        // empty path is refused because the evaluation tells the two forms apart by whether `over`
        // is empty.
        if (v.is_object() && v.size() == 1 && v.contains("over") && v["over"].is_string() &&
            !v["over"].get_ref<const std::string&>().empty()) {
            c.over = v["over"].get<std::string>();
        } else if (v.is_array() && v.size() == 3 && isFinite(v[0]) && isFinite(v[1]) && isFinite(v[2])) {
            c.position = Vec3(v[0].get<float>(), v[1].get<float>(), v[2].get<float>());
        } else {
            error = where + " " + quotedKey(it.key()) + ": expected [x, y, z] or {\"over\": PATH}";
            return false;
        }
        c.tol = tol;
        out.checks.push_back(std::move(c));
    }
    if (out.checks.size() == first) {
        error = where + ": names no object";
        return false;
    }
    return true;
}

// Bounds the recursion here and, in turn, that of the evaluation. The outermost condition is depth
// 0, so sixteen nested "not" are accepted and the seventeenth is refused.
constexpr int kMaxNesting = 16;

bool parseConditionAt(const Json& j, const std::string& where, int depth, Condition& out,
                      std::string& error) {
    if (depth > kMaxNesting) {
        error = where + ": \"not\" nested more than " + std::to_string(kMaxNesting) + " deep";
        return false;
    }
    if (!j.is_object() || j.empty()) {
        error = where + ": expected a condition object, e.g. {\"scene\": \"MainMenu\"}";
        return false;
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        const Json& v = *it;
        // Grows with each level, so an error deep inside reads like "expect.not.scene".
        const std::string at = where + "." + key;
        bool ok = true;
        if (key == "scene") {
            if (!v.is_string()) {
                error = at + ": expected a scene name";
                return false;
            }
            Check c;
            c.kind = CheckKind::Scene;
            c.name = v.get<std::string>();
            out.checks.push_back(std::move(c));
        } else if (key == "prefs") {
            ok = parseValues(v, CheckKind::Prefs, at, out, error);
        } else if (key == "static") {
            ok = parseValues(v, CheckKind::Static, at, out, error);
        } else if (key == "field") {
            ok = parseValues(v, CheckKind::Field, at, out, error);
        } else if (key == "active") {
            ok = parseFlags(v, CheckKind::Active, at, out, error);
        } else if (key == "interactable") {
            ok = parseFlags(v, CheckKind::Interactable, at, out, error);
        } else if (key == "interactable_bound") {
            ok = parseFlags(v, CheckKind::InteractableBound, at, out, error);
        } else if (key == "shown_bound") {
            ok = parseFlags(v, CheckKind::ShownBound, at, out, error);
        } else if (key == "text") {
            ok = parseTexts(v, at, out, error);
        } else if (key == "position") {
            ok = parsePositions(v, at, out, error);
        } else if (key == "timeScale") {
            Check c;
            c.kind = CheckKind::TimeScale;
            std::string why;
            // Strings, booleans and null are refused even where ValueSpec accepts them, since the
            // time scale is compared as a number. If `why` is empty, the message falls back to a
            // general wording.
            if (!ValueSpec::parse(v, c.value, why) || v.is_string() || v.is_boolean() || v.is_null()) {
                error = at + ": " + (why.empty() ? "expected a number" : why);
                return false;
            }
            out.checks.push_back(std::move(c));
        } else if (key == "log") {
            // An empty text is part of every line, so such a check would hold as soon as anything
            // was logged.
            if (!v.is_string() || v.get<std::string>().empty()) {
                error = at + ": expected the text to look for";
                return false;
            }
            Check c;
            c.kind = CheckKind::Log;
            c.text = v.get<std::string>();
            out.checks.push_back(std::move(c));
        } else if (key == "not") {
            // The nested checks go into a condition of their own, so they are negated together and
            // do not mix with the outer ones. The pointer is set on each Not check made here, and
            // the evaluation dereferences it without a test.
            auto inner = std::make_shared<Condition>();
            if (!parseConditionAt(v, at, depth + 1, *inner, error)) return false;
            Check c;
            c.kind = CheckKind::Not;
            c.inner = std::move(inner);
            out.checks.push_back(std::move(c));
        } else {
            // An unknown key stops the parse, so a misspelt one cannot silently drop a check. The
            // list in the message is written by hand and has to follow the branches above.
            error = where + ": unknown condition key " + quotedKey(key) +
                    " (scene, prefs, active, text, static, field, position, timeScale, log, interactable, "
                    "interactable_bound, shown_bound, not)";
            return false;
        }
        // The helper that returned false has already written the reason, so it is passed on as it
        // is.
        if (!ok) return false;
    }
    return true;
}

}  // namespace

// Appends to `out` without clearing it, so pass an empty condition unless the checks are meant to
// add up.
bool parseCondition(const Json& j, const std::string& where, Condition& out, std::string& error) {
    return parseConditionAt(j, where, 0, out, error);
}

}  // namespace sky
