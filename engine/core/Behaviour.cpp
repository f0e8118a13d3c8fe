/*
 * Turns changes of the enabled flag into lifecycle hooks, and passes calls by name and routines on
 * to the Scheduler. Names that start something are first looked up in the registered class, so a
 * wrong one ends in an error line. The awoken_ and live_ flags are shared with GameObject, which
 * runs the same hooks when an object's activity changes. They are set before the hook they stand
 * for, so a hook that calls back in here sees the new state.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/HookGuard.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scheduler.h"
#include "engine/core/TypeInfo.h"

namespace sky {
namespace {

std::string describe(const Behaviour& b) {
    return b.gameObject().path() + " (" + (b.type() ? b.type()->name() : std::string("?")) + ")";
}

}  // namespace

void Behaviour::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // The new flag is kept even when no hook may run now; GameObject::runEnableHooks reads it when
    // the object becomes active.
    if (!gameObject().activeInHierarchy() || Runtime::activationSuspended() || destroyRequested()) return;
    if (on && !live_) {
        if (!awoken_) {
            awoken_ = true;
            guardedHook(*this, "awake", [this] { awake(); });
        }
        // If awake turns the behaviour off and on again, the nested call has already set live_ and
        // run onEnable, so going on would run it twice.
        if (!enabled_ || live_ || !gameObject().activeInHierarchy()) return;  // awake may have changed that
        live_ = true;
        guardedHook(*this, "onEnable", [this] { onEnable(); });
    } else if (!on && live_) {
        live_ = false;
        guardedHook(*this, "onDisable", [this] { onDisable(); });
    }
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && gameObject().activeInHierarchy();
}

static const MethodInfo* lookUp(const Behaviour& b, std::string_view method, const char* what) {
    const MethodInfo* m = b.type() ? b.type()->findMethod(method) : nullptr;
    if (!m)
        Log::error("CORE: " + std::string(what) + ": " + describe(b) + " has no method \"" +
                   std::string(method) + "\"");
    return m;
}

void Behaviour::invoke(std::string_view method, float delay) {
    // The period of -1 keeps a single call apart from a repeating one, whose period must be above
    // 0.
    if (const MethodInfo* m = lookUp(*this, method, "invoke")) Scheduler::addCall(*this, *m, delay, -1);
}

void Behaviour::invokeRepeating(std::string_view method, float delay, float period) {
    // Written as a negated comparison so that NaN is refused along with zero and negative periods.
    if (!(period > 0)) {
        Log::error("CORE: invokeRepeating: " + describe(*this) + " \"" + std::string(method) +
                   "\" needs a period above 0");
        return;
    }
    if (const MethodInfo* m = lookUp(*this, method, "invokeRepeating"))
        Scheduler::addCall(*this, *m, delay, period);
}

void Behaviour::cancelInvoke(std::string_view method) {
    Scheduler::cancelCalls(*this, method);
}
void Behaviour::cancelInvoke() {
    Scheduler::cancelCalls(*this, {});
}
bool Behaviour::isInvoking(std::string_view method) const {
    return Scheduler::hasCall(*this, method);
}

bool Behaviour::callMethod(std::string_view method, const Arg& arg) {
    const MethodInfo* m = lookUp(*this, method, "call");
    if (!m) return false;
    // A method without a parameter skips the kind check, whatever it is given. An int 3 passes for
    // a float parameter because Arg::ofInt has also filled f with 3.0.
    if (m->arg != ArgKind::None && !argFits(arg.kind, m->arg)) {
        Log::error("CORE: call: " + describe(*this) + "." + std::string(method) + " takes " +
                   argKindName(m->arg) + ", given " + argKindName(arg.kind));
        return false;
    }
    return guardedHook(*this, m->name.c_str(), [&] { m->call(*this, arg); });
}

bool Behaviour::startRoutine(std::string_view name) {
    const RoutineInfo* r = type() ? type()->findRoutine(name) : nullptr;
    if (!r) {
        Log::error("CORE: startRoutine: " + describe(*this) + " has no routine \"" + std::string(name) +
                   "\"");
        return false;
    }
    startRoutine(r->make(*this), name);
    // True means the name was found; the overload below may still turn the routine down on an
    // inactive object.
    return true;
}

void Behaviour::startRoutine(Routine routine, std::string_view name) {
    // Only the object's activity counts here, so a disabled behaviour on an active object can
    // start routines.
    if (!gameObject().activeInHierarchy()) {
        // Like a deactivation, an inactive object runs no routines.
        Log::error("CORE: startRoutine: " + describe(*this) + " is on an inactive object; \"" +
                   std::string(name) + "\" not started");
        return;
    }
    Scheduler::startRoutine(*this, std::move(routine), name);
}

void Behaviour::stopRoutine(std::string_view name) {
    Scheduler::stopRoutines(*this, name);
}
void Behaviour::stopAllRoutines() {
    Scheduler::stopRoutines(*this, {});
}
bool Behaviour::isRoutineRunning(std::string_view name) const {
    return Scheduler::runningRoutines(*this, name) > 0;
}

}  // namespace sky
