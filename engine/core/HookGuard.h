#pragma once
// Internal: runs a behaviour's hook so that a throwing behaviour costs one error line, never the frame.
#include <exception>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeInfo.h"

namespace sky {

template <class Fn>
bool guardedHook(Behaviour& b, const char* hook, Fn&& fn) {
    try {
        fn();
        return true;
    } catch (const std::exception& e) {
        Log::error("CORE: " + b.gameObject().path() + " (" +
                   (b.type() ? b.type()->name() : std::string("?")) + ")." + hook + " threw: " + e.what());
    } catch (...) {
        Log::error("CORE: " + b.gameObject().path() + " (" +
                   (b.type() ? b.type()->name() : std::string("?")) + ")." + hook + " threw");
    }
    return false;
}

}  // namespace sky
