/*
 * Judges a parsed condition against the live game and words the result. Each check becomes an
 * outcome, a verdict with a note, by looking up scenes, objects, registered fields, preferences,
 * log lines or the UI. The outcomes are then folded into one verdict, and the notes of those that
 * did not hold are joined into the details. A negated check runs the same steps on its inner
 * condition and swaps only the two definite verdicts. Nothing is cached between calls, so the same
 * condition can be asked again as the game moves on.
 */
#include "app/ConditionCheck.h"

#include <fmt/format.h>

#include <glm/geometric.hpp>
#include <vector>

#include "app/ObjectLookup.h"
#include "app/UiDriver.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/SceneManager.h"

namespace sky {
namespace {

// The note is filled in for checks that hold as well, because a failing negation has to say what
// held inside it.
struct Outcome {
    Verdict verdict;
    std::string note;
};

std::string inQuotes(const std::string& s) {
    return "\"" + s + "\"";
}

// Floats as the game holds them: a float field of 0.1 shows as 0.1, not 0.10000000149011612.
std::string show(const Json& v) {
    if (v.is_number_float()) return fmt::format("{}", v.get<float>());
    return v.dump();
}

// Shared by the checks that carry a ValueSpec. The note starts with the actual value and adds the
// expectation only on a mismatch.
Outcome compare(const std::string& what, const Json& actual, const ValueSpec& expected) {
    const bool ok = expected.matches(actual);
    std::string note = what + " is " + show(actual);
    if (!ok) note += ", expected " + expected.describe();
    return {ok ? Verdict::Holds : Verdict::Fails, note};
}

Outcome flagOutcome(const std::string& what, bool actual, bool expected) {
    std::string note = what + " is " + (actual ? "true" : "false");
    if (actual != expected) note += ", expected " + std::string(expected ? "true" : "false");
    return {actual == expected ? Verdict::Holds : Verdict::Fails, note};
}

// Objects and components already marked for destruction do not count, even while they are still
// listed. A Behaviour is asked for its own enabled state as well as its object's, while other
// components depend only on whether their object is active in the hierarchy.
bool enabledInstance(const Component& c) {
    if (c.destroyRequested() || c.gameObject().destroyRequested()) return false;
    if (const auto* b = dynamic_cast<const Behaviour*>(&c)) return b->isActiveAndEnabled();
    return c.gameObject().activeInHierarchy();
}

// Reads one component field, named with or without an object path. The split is at the last colon,
// so the path itself may contain colons: "Root/Ship:Engine.power" gives path "Root/Ship", class
// "Engine" and field "power". The parser has already made sure that the class and field parts are
// there. Anything that cannot be resolved is Unknown and not Fails, so that a negation around it
// cannot pass.
Outcome fieldCheck(const Check& check) {
    const auto colon = check.name.rfind(':');
    const std::string path = colon == std::string::npos ? std::string() : check.name.substr(0, colon);
    const std::string qualified = colon == std::string::npos ? check.name : check.name.substr(colon + 1);
    const auto dot = qualified.find('.');
    const std::string className = qualified.substr(0, dot), fieldName = qualified.substr(dot + 1);
    const std::string what = "field " + check.name;

    const TypeInfo* type = TypeRegistry::find(className);
    if (!type) return {Verdict::Unknown, what + ": no registered class " + inQuotes(className)};
    const FieldInfo* field = type->findField(fieldName);
    if (!field) return {Verdict::Unknown, what + ": " + className + " has no field " + inQuotes(fieldName)};

    // With a path, the component is taken from that object whether or not it is enabled. Without
    // one, the class must have exactly one enabled instance in the whole game.
    const Component* instance = nullptr;
    if (!path.empty()) {
        ObjectLookup found = findObject(path);
        if (!found.object) return {Verdict::Unknown, what + ": " + found.error};
        instance = found.object->getComponent(*type);
        if (!instance) return {Verdict::Unknown, what + ": " + found.object->path() + " has no " + className};
    } else {
        // The scan goes on after the first match because a second one makes the name ambiguous,
        // and the message gives the full count.
        int count = 0;
        for (const auto& object : Runtime::objects())
            for (const auto& c : object->components())
                if (type->isInstance(*c) && enabledInstance(*c)) {
                    instance = c.get();
                    ++count;
                }
        if (count == 0) return {Verdict::Unknown, what + ": no enabled " + className};
        if (count > 1)
            return {Verdict::Unknown, what + ": " + std::to_string(count) + " enabled instances of " +
                                          className + "; name one as \"PATH:" + qualified + "\""};
    }
    return compare(what, field->encode(*instance), check.value);
}

// Straight above or below another object: the same x and z within the tolerance, any height.
Outcome overCheck(const Check& check, const Vec3& p) {
    ObjectLookup other = findObject(check.over);
    if (!other.object) return {Verdict::Unknown, "position over " + other.error};
    const Vec3 q = other.object->transform().position();
    // Only the horizontal distance counts: with the named object at (3, 50, 4) and the other at
    // the origin, it is 5 and the height of 50 plays no part.
    const float off = glm::length(Vec2(p.x - q.x, p.z - q.z));
    std::string note = fmt::format("position \"{}\" is [{}, {}, {}], \"{}\" at [{}, {}, {}]", check.name, p.x,
                                   p.y, p.z, check.over, q.x, q.y, q.z);
    if (off > check.tol) note += fmt::format(", expected the same x and z within {}", check.tol);
    return {off <= check.tol ? Verdict::Holds : Verdict::Fails, note};
}

Outcome notRunnable(const std::string& what) {
    return {Verdict::NotRunnable, what + ": " + std::string(kUiNotBuilt)};
}

// A UI answer without a value means the question could not be settled, so it becomes Unknown with
// the driver's error, not a false flag.
template <class T>
Outcome uiFlag(const std::string& what, const UiResult<T>& answer, bool expected) {
    if (!answer.value) return {Verdict::Unknown, what + ": " + answer.error};
    return flagOutcome(what, *answer.value, expected);
}

// The strongest verdict wins, in the order NotRunnable, Unknown, Fails, Holds, wherever it stands
// in the list. For Fails, Unknown, Fails the result is Unknown, since a failure replaces only
// Holds. An empty list holds.
Verdict combine(const std::vector<Outcome>& outcomes) {
    Verdict v = Verdict::Holds;
    for (const auto& o : outcomes) {
        if (o.verdict == Verdict::NotRunnable) return Verdict::NotRunnable;
        if (o.verdict == Verdict::Unknown)
            v = Verdict::Unknown;
        else if (o.verdict == Verdict::Fails && v == Verdict::Holds)
            v = Verdict::Fails;
    }
    return v;
}

std::string joinNotes(const std::vector<Outcome>& outcomes, bool onlyUnheld) {
    std::string text;
    for (const auto& o : outcomes) {
        if (onlyUnheld && o.verdict == Verdict::Holds) continue;
        if (!text.empty()) text += "; ";
        text += o.note;
    }
    return text;
}

// Declared ahead because a negated check calls back into the evaluation of a whole condition.
std::vector<Outcome> checkAll(const Condition& condition, UiDriver* ui);

Outcome checkOne(const Check& check, UiDriver* ui) {
    switch (check.kind) {
        case CheckKind::Scene: {
            const std::string name = SceneManager::activeScene().name;
            std::string note = "scene is " + inQuotes(name);
            if (name != check.name) note += ", expected " + inQuotes(check.name);
            return {name == check.name ? Verdict::Holds : Verdict::Fails, note};
        }
        case CheckKind::Prefs: {
            // Stays JSON null for an absent key, so the expected value decides what absence means
            // instead of a default number or text standing in for it.
            Json actual;
            switch (Prefs::kindOf(check.name)) {
                case PrefKind::Absent:
                    break;
                case PrefKind::Int:
                    actual = Prefs::getInt(check.name);
                    break;
                case PrefKind::Text:
                    actual = Prefs::getString(check.name);
                    break;
            }
            return compare("prefs " + inQuotes(check.name), actual, check.value);
        }
        case CheckKind::Active: {
            ObjectLookup found = findObject(check.name);
            if (!found.object) return {Verdict::Unknown, "active " + found.error};
            return flagOutcome("active " + inQuotes(check.name), found.object->activeInHierarchy(),
                               check.flag);
        }
        case CheckKind::Static: {
            const StaticFieldInfo* info = TypeRegistry::findStatic(check.name);
            if (!info)
                return {Verdict::Unknown, "static " + inQuotes(check.name) + ": no such class-wide field"};
            return compare("static " + check.name, info->get(), check.value);
        }
        case CheckKind::Field:
            return fieldCheck(check);
        case CheckKind::Position: {
            ObjectLookup found = findObject(check.name);
            if (!found.object) return {Verdict::Unknown, "position " + found.error};
            const Vec3 p = found.object->transform().position();
            // Must come before the distance test: a check with `over` never had its `position`
            // set, and would be compared with the origin.
            if (!check.over.empty()) return overCheck(check, p);
            // The tolerance bounds the straight distance, not each axis: with 0.01, being 0.008
            // off in both x and y is about 0.0113 away and fails.
            const float off = glm::length(p - check.position);
            std::string note = fmt::format("position \"{}\" is [{}, {}, {}]", check.name, p.x, p.y, p.z);
            if (off > check.tol)
                note += fmt::format(", expected [{}, {}, {}] within {}", check.position.x, check.position.y,
                                    check.position.z, check.tol);
            return {off <= check.tol ? Verdict::Holds : Verdict::Fails, note};
        }
        case CheckKind::TimeScale:
            return compare("timeScale", Json(Time::timeScale()), check.value);
        // Looks for a substring in the lines the log holds now. Finding none is a definite Fails,
        // so a negation can require that something was not logged.
        case CheckKind::Log: {
            bool seen = false;
            for (const auto& line : Log::lines())
                seen = seen || line.text.find(check.text) != std::string::npos;
            return {seen ? Verdict::Holds : Verdict::Fails,
                    "log " + std::string(seen ? "has " : "has no line with ") + inQuotes(check.text)};
        }
        case CheckKind::Text: {
            const std::string what = "text " + inQuotes(check.name);
            // Tested before the object lookup, so without a UI the answer is NotRunnable even if
            // the path is wrong. The other UI checks keep the same order.
            if (!ui) return notRunnable(what);
            ObjectLookup found = findObject(check.name);
            if (!found.object) return {Verdict::Unknown, what + ": " + found.error};
            UiResult<std::string> answer = ui->text(*found.object);
            if (!answer.value) return {Verdict::Unknown, what + ": " + answer.error};
            std::string note = what + " is " + inQuotes(*answer.value);
            if (*answer.value != check.text) note += ", expected " + inQuotes(check.text);
            return {*answer.value == check.text ? Verdict::Holds : Verdict::Fails, note};
        }
        case CheckKind::Interactable: {
            const std::string what = "interactable " + inQuotes(check.name);
            if (!ui) return notRunnable(what);
            ObjectLookup found = findObject(check.name);
            if (!found.object) return {Verdict::Unknown, what + ": " + found.error};
            return uiFlag(what, ui->interactable(*found.object), check.flag);
        }
        case CheckKind::InteractableBound: {
            const std::string what = "interactable_bound " + inQuotes(check.name);
            if (!ui) return notRunnable(what);
            return uiFlag(what, ui->interactableBound(check.name), check.flag);
        }
        case CheckKind::ShownBound: {
            const std::string what = "shown_bound " + inQuotes(check.name);
            if (!ui) return notRunnable(what);
            return uiFlag(what, ui->shownBound(check.name), check.flag);
        }
        // Negates the inner condition as a whole, not each of its checks: with two inner checks,
        // one failing is enough for this to hold, provided the other is not Unknown or
        // NotRunnable.
        case CheckKind::Not: {
            const std::vector<Outcome> inner = checkAll(*check.inner, ui);
            const Verdict v = combine(inner);
            // Every inner check held here, so all the notes are joined; keeping only the unheld
            // ones would leave the brackets empty.
            if (v == Verdict::Holds) return {Verdict::Fails, "not (" + joinNotes(inner, false) + ")"};
            if (v == Verdict::Fails) return {Verdict::Holds, "not (" + joinNotes(inner, true) + ")"};
            // Unknown and NotRunnable pass through unchanged, with the notes that explain them.
            return {v, joinNotes(inner, true)};
        }
    }
    return {Verdict::Unknown, "unknown check"};
}

// Evaluates every check without stopping at the first failure, so that the details can list
// everything that did not hold.
std::vector<Outcome> checkAll(const Condition& condition, UiDriver* ui) {
    std::vector<Outcome> outcomes;
    outcomes.reserve(condition.checks.size());
    for (const Check& check : condition.checks) outcomes.push_back(checkOne(check, ui));
    return outcomes;
}

}  // namespace

ConditionResult evaluateCondition(const Condition& condition, UiDriver* ui) {
    const std::vector<Outcome> outcomes = checkAll(condition, ui);
    // The details come out empty when everything holds, since notes of checks that held are
    // skipped.
    return {combine(outcomes), joinNotes(outcomes, true)};
}

}  // namespace sky
