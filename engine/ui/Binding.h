#pragma once
// A call that a widget event makes, as scene files give it:
//
//   {"target": {"ref": "Main_Menu"}, "component": "MainMenuManager_AP", "method": "level1_Button", "arg": 1}
//   {"target": {"ref": "HUD/Pause"}, "method": "SetActive", "arg": false}
//
// The first calls a registered method of the first component of that class on the target object
// (enabled or not), with the argument when given (int, float, true/false or text); the second shows or
// hides the target. Class, method and argument kind are checked when the file is read, and the target
// must carry the class. Events with a value (slider, toggle) pass it to a method that takes one when
// the binding gives no argument of its own.
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Arg.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/GameObject.h"

namespace sky {

class Component;
class TypeInfo;

struct Binding {
    Ref<GameObject> target;
    /// Class of the component called; empty for SetActive.
    std::string component;
    std::string method;
    /// Kind None when the file gives no argument.
    Arg arg;
    /// The registered class of `component`; nullptr for SetActive.
    const TypeInfo* type = nullptr;

    bool isSetActive() const { return type == nullptr; }
    /// "Class.method", or "SetActive".
    std::string describe() const;
};

/// A binding of a slider's value-changed event: with no argument given, a method taking a float gets the
/// value.
struct FloatEventBinding : Binding {};
/// A binding of a toggle's value-changed event: with no argument given, a method taking a bool gets the
/// value.
struct BoolEventBinding : Binding {};

/// Runs the bindings in order. A binding whose target is gone, or no longer carries its class, is one
/// error line naming `source` and `event` ("HUD/Pause (Button.onClick)"), and the rest still run.
void runBindings(std::span<const Binding> bindings, const Component& source, std::string_view event);
void runBindings(std::span<const FloatEventBinding> bindings, float value, const Component& source,
                 std::string_view event);
void runBindings(std::span<const BoolEventBinding> bindings, bool value, const Component& source,
                 std::string_view event);

/// Same kind and value; ints and floats compare by value.
bool sameArg(const Arg& a, const Arg& b);

std::string decodeValue(const Json& j, Binding& out, DecodeContext& ctx);
std::string decodeValue(const Json& j, FloatEventBinding& out, DecodeContext& ctx);
std::string decodeValue(const Json& j, BoolEventBinding& out, DecodeContext& ctx);
Json encodeValue(const Binding& b);
Json encodeValue(const FloatEventBinding& b);
Json encodeValue(const BoolEventBinding& b);
void remapValue(Binding& b, const RemapTable& table);
void remapValue(FloatEventBinding& b, const RemapTable& table);
void remapValue(BoolEventBinding& b, const RemapTable& table);

}  // namespace sky
