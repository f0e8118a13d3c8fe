/*
 * Reads, writes and runs the bindings that connect a UI event to a method of a component or to
 * SetActive on an object. Decoding checks the class, method and argument kind at once, but leaves
 * the target as a pending reference that is settled after the objects exist. Running looks the
 * target and component up again on each event, because either may have gone since loading, and
 * logs a problem instead of passing it on. The plain, float and bool variants share this code and
 * differ in the value their event supplies, which may stand in for a missing "arg".
 */
#include "engine/ui/Binding.h"

#include <cstdint>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"

namespace sky {
namespace {

constexpr const char* kShape =
    "expected a binding {\"target\": {\"ref\": \"path\"}, \"component\": \"Class\", \"method\": \"name\", "
    "\"arg\": value}";

// Returns an empty string on success and the error text otherwise, as the other decoders here do.
// The way the number is written decides its kind: 1 becomes an Int and 1.0 a Float.
std::string decodeArg(const Json& j, Arg& out) {
    if (j.is_boolean()) {
        out = Arg::ofBool(j.get<bool>());
    } else if (j.is_number_integer()) {
        // Read as 64 bits first, so that 3000000000 is reported as out of range instead of being
        // cut down to an int.
        const auto v = j.get<std::int64_t>();
        if (v < INT32_MIN || v > INT32_MAX) return "\"arg\" " + j.dump() + " is out of the int range";
        out = Arg::ofInt(int(v));
    } else if (j.is_number_float()) {
        out = Arg::ofFloat(j.get<float>());
    } else if (j.is_string()) {
        out = Arg::ofText(j.get<std::string>());
    } else {
        return "\"arg\" must be a number, true/false or text";
    }
    return {};
}

// A missing key counts as success and leaves `out` alone, so a required key must be tested by the
// caller. A key that is present must hold non-empty text.
std::string stringKey(const Json& j, const char* key, std::string& out) {
    if (!j.contains(key)) return {};
    if (!j[key].is_string() || j[key].get_ref<const std::string&>().empty())
        return std::string("\"") + key + "\" must be a name";
    out = j[key].get<std::string>();
    return {};
}

// `eventValue`: the kind of value the event hands over (None for plain events).
std::string decodeBinding(const Json& j, Binding& out, DecodeContext& ctx, ArgKind eventValue) {
    // Starts from a blank binding, so nothing from an earlier value of the field survives when a
    // key is left out.
    out = Binding{};
    if (!j.is_object()) return kShape;
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.key() != "target" && it.key() != "component" && it.key() != "method" && it.key() != "arg")
            return "unknown key \"" + it.key() + "\" in a binding";
    if (!j.contains("method")) return "a binding needs a \"method\"";
    if (std::string err = stringKey(j, "method", out.method); !err.empty()) return err;
    if (std::string err = stringKey(j, "component", out.component); !err.empty()) return err;
    if (j.contains("arg"))
        if (std::string err = decodeArg(j["arg"], out.arg); !err.empty()) return err;

    if (out.component.empty() || out.component == "GameObject") {
        // Both spellings end up as an empty component with no `type`. The rest of the code relies
        // on that: the target check below skips the component test, and encodeBinding() leaves the
        // key out.
        out.component.clear();
        if (out.method != "SetActive")
            return "a binding without \"component\" can only call SetActive, not \"" + out.method + "\"";
        if (out.arg.kind != ArgKind::Bool) return "SetActive takes true or false as \"arg\"";
    } else {
        out.type = TypeRegistry::find(out.component);
        if (!out.type) return "unknown class \"" + out.component + "\"";
        const MethodInfo* m = out.type->findMethod(out.method);
        if (!m) return out.component + " has no method \"" + out.method + "\"";
        const std::string callName = out.component + "." + out.method;
        // A method without a parameter accepts no "arg". For one with a parameter, a written "arg"
        // has to fit it; without one the event's own value must fit. So a float event may leave
        // "arg" out for a method taking a float, while a plain event, having no value, has to
        // spell it out.
        if (m->arg == ArgKind::None) {
            if (out.arg.kind != ArgKind::None)
                return callName + " takes no argument, given " + argKindName(out.arg.kind);
        } else if (out.arg.kind == ArgKind::None) {
            if (!argFits(eventValue, m->arg))
                return callName + " takes " + argKindName(m->arg) + "; give it as \"arg\"";
        } else if (!argFits(out.arg.kind, m->arg)) {
            return callName + " takes " + argKindName(m->arg) + ", given " + argKindName(out.arg.kind);
        }
    }

    const Json* target = j.contains("target") ? &j["target"] : nullptr;
    if (!target || target->is_null()) return "a binding needs a \"target\" {\"ref\": \"path\"}";
    // Only the "ref" key is allowed inside "target"; the class belongs in the binding's own
    // "component".
    if (!target->is_object() || target->size() != 1 || !target->contains("ref") ||
        !(*target)["ref"].is_string())
        return "\"target\" must be {\"ref\": \"path\"}";
    const std::string path = (*target)["ref"].get<std::string>();
    // The callback below writes through this pointer when the references are resolved, so the
    // binding must stay at the same address until then. A list being decoded must not reallocate
    // after its elements are decoded.
    Binding* slot = &out;
    ctx.pending.push_back({path, "",
                           [slot, path](GameObject* found, const std::string&) -> std::string {
                               if (!found) return "no object at \"" + path + "\"";
                               // Only now can the object itself be checked: the class and method
                               // were known to exist, but not that this object carries the
                               // component.
                               if (slot->type && !found->getComponent(*slot->type))
                                   return path + " has no " + slot->component + " for " + slot->describe();
                               slot->target = Ref<GameObject>(found);
                               return {};
                           },
                           ctx.where});
    return {};
}

// Gives messages a form like "HUD/Throttle (Slider.changed)", with "?" for a component that has no
// registered type.
std::string sourceName(const Component& source, std::string_view event) {
    return source.gameObject().path() + " (" + (source.type() ? source.type()->name() : std::string("?")) +
           "." + std::string(event) + ")";
}

// `eventValue` is null for plain events. Each way of failing logs one line and returns, so the
// remaining bindings of the list still run.
void runOne(const Binding& b, const Arg* eventValue, const Component& source, std::string_view event) {
    GameObject* target = b.target.get();
    if (!target) {
        Log::error("UI: " + sourceName(source, event) + ": the target of " + b.describe() + " is gone");
        return;
    }
    // Handled before the component lookup, since this form has no `type` to dereference.
    if (b.isSetActive()) {
        target->setActive(b.arg.b);
        return;
    }
    Component* component = target->getComponent(*b.type);
    const MethodInfo* method = b.type->findMethod(b.method);
    if (!component || !method) {
        Log::error("UI: " + sourceName(source, event) + ": " + target->path() + " has no " + b.component +
                   " for " + b.describe() + " any more");
        return;
    }
    // A fixed "arg" wins over the event's value. With a slider at 0.7, a method taking a float
    // gets 0.7 if the binding has no "arg", and 0.25 if it says 0.25. A method without a parameter
    // gets the empty argument.
    const bool takesEventValue = b.arg.kind == ArgKind::None && method->arg != ArgKind::None && eventValue;
    // Exceptions stop here so that a throwing method does not keep the later bindings from
    // running.
    try {
        method->call(*component, takesEventValue ? *eventValue : b.arg);
    } catch (const std::exception& e) {
        Log::error("UI: " + sourceName(source, event) + ": " + b.describe() + " threw: " + e.what());
    } catch (...) {
        Log::error("UI: " + sourceName(source, event) + ": " + b.describe() + " threw");
    }
}

Json encodeBinding(const Binding& b) {
    Json j = Json::object();
    j["target"] = encodeReference(b.target.get());
    if (!b.component.empty()) j["component"] = b.component;
    j["method"] = b.method;
    // No "arg" is written for None, because decoding treats a missing key as None. The other kinds
    // are written as the JSON type that decodeArg() maps back to the same kind.
    switch (b.arg.kind) {
        case ArgKind::None:
            break;
        case ArgKind::Int:
            j["arg"] = b.arg.i;
            break;
        case ArgKind::Float:
            j["arg"] = b.arg.f;
            break;
        case ArgKind::Bool:
            j["arg"] = b.arg.b;
            break;
        case ArgKind::Text:
            j["arg"] = b.arg.s;
            break;
    }
    return j;
}

}  // namespace

std::string Binding::describe() const {
    return isSetActive() ? std::string("SetActive") : component + "." + method;
}

void runBindings(std::span<const Binding> bindings, const Component& source, std::string_view event) {
    // By index: a binding may add to the list it is in (a panel's script wiring more buttons).
    for (std::size_t i = 0; i < bindings.size(); ++i) runOne(bindings[i], nullptr, source, event);
}

// The value is wrapped once and offered to each binding; runOne() decides for each whether its
// method receives it.
void runBindings(std::span<const FloatEventBinding> bindings, float value, const Component& source,
                 std::string_view event) {
    const Arg arg = Arg::ofFloat(value);
    for (std::size_t i = 0; i < bindings.size(); ++i) runOne(bindings[i], &arg, source, event);
}

void runBindings(std::span<const BoolEventBinding> bindings, bool value, const Component& source,
                 std::string_view event) {
    const Arg arg = Arg::ofBool(value);
    for (std::size_t i = 0; i < bindings.size(); ++i) runOne(bindings[i], &arg, source, event);
}

// Int and Float compare by value, so an Int 1 equals a Float 1.0; this relies on `f` holding the
// number for an Int too. Otherwise the kinds must match: true is not equal to 1, and two empty
// arguments are equal.
bool sameArg(const Arg& a, const Arg& b) {
    const bool numberA = a.kind == ArgKind::Int || a.kind == ArgKind::Float;
    const bool numberB = b.kind == ArgKind::Int || b.kind == ArgKind::Float;
    if (numberA && numberB) return a.f == b.f;
    if (a.kind != b.kind) return false;
    switch (a.kind) {
        case ArgKind::Bool:
            return a.b == b.b;
        case ArgKind::Text:
            return a.s == b.s;
        default:
            return true;
    }
}

// The overload picked by the field's type tells decodeBinding() what the event supplies. None here
// means that a method with a parameter needs a written "arg".
std::string decodeValue(const Json& j, Binding& out, DecodeContext& ctx) {
    return decodeBinding(j, out, ctx, ArgKind::None);
}
std::string decodeValue(const Json& j, FloatEventBinding& out, DecodeContext& ctx) {
    return decodeBinding(j, out, ctx, ArgKind::Float);
}
std::string decodeValue(const Json& j, BoolEventBinding& out, DecodeContext& ctx) {
    return decodeBinding(j, out, ctx, ArgKind::Bool);
}

Json encodeValue(const Binding& b) {
    return encodeBinding(b);
}
Json encodeValue(const FloatEventBinding& b) {
    return encodeBinding(b);
}
Json encodeValue(const BoolEventBinding& b) {
    return encodeBinding(b);
}

// The target is the only link to an object in a binding; class, method and argument stay the same
// when references are remapped.
void remapValue(Binding& b, const RemapTable& table) {
    remapValue(b.target, table);
}
void remapValue(FloatEventBinding& b, const RemapTable& table) {
    remapValue(b.target, table);
}
void remapValue(BoolEventBinding& b, const RemapTable& table) {
    remapValue(b.target, table);
}

}  // namespace sky
