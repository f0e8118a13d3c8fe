/*
 * Puts argument kinds into words for error lines and decides whether a given kind suits a
 * parameter, either by equality or by widening.
 */
#include "engine/core/Arg.h"

namespace sky {

const char* argKindName(ArgKind kind) {
    switch (kind) {
        case ArgKind::None:
            return "no argument";
        case ArgKind::Int:
            return "int";
        case ArgKind::Float:
            return "float";
        case ArgKind::Bool:
            return "bool";
        case ArgKind::Text:
            return "text";
    }
    // Reached only by a value outside the enumerators.
    return "?";
}

bool argFits(ArgKind given, ArgKind wanted) {
    return given == wanted || (given == ArgKind::Int && wanted == ArgKind::Float);
}

}  // namespace sky
