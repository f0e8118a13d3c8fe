#pragma once
// The optional argument of a call by name (bindings, messages, scenario calls).
#include <string>

namespace sky {

enum class ArgKind { None, Int, Float, Bool, Text };

const char* argKindName(ArgKind kind);

struct Arg {
    ArgKind kind = ArgKind::None;
    int i = 0;
    float f = 0;
    bool b = false;
    std::string s;

    static Arg none() { return {}; }
    static Arg ofInt(int v) { return {ArgKind::Int, v, float(v), v != 0, {}}; }
    static Arg ofFloat(float v) { return {ArgKind::Float, int(v), v, v != 0, {}}; }
    static Arg ofBool(bool v) { return {ArgKind::Bool, v ? 1 : 0, v ? 1.0f : 0.0f, v, {}}; }
    static Arg ofText(std::string v) { return {ArgKind::Text, 0, 0, false, std::move(v)}; }
};

/// Whether an argument of kind `given` can be passed to a parameter of kind `wanted`.
/// Ints widen to floats; nothing else converts.
bool argFits(ArgKind given, ArgKind wanted);

}  // namespace sky
