/*
 * Keeps delayed method calls and coroutines for behaviours, and runs those that are due when the
 * frame loop calls runDue. Both live in one shared Queues, and stopping something sets a flag on
 * its entry. Flagged entries are removed after a walk, or at once for routines when none is being
 * resumed, so indices hold while user code starts and stops things. Targets are held as handles,
 * so an entry whose behaviour has died is dropped, not called.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>
#include <exception>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeInfo.h"

namespace sky {
namespace {

struct Call {
    Ref<Behaviour> target;
    // Not owned: the MethodInfo has to outlive the call.
    const MethodInfo* method;
    double due;
    double period;  // ≤ 0: once
    bool cancelled;
};

struct RunningRoutine {
    Ref<Behaviour> owner;
    // Lookups also test `owner`, because a new behaviour could be given the address of a dead one.
    const Behaviour* ownerPtr;  // identity for lookups, never dereferenced
    std::string name;
    Routine::Handle handle;
    bool stopped;
};

struct Queues {
    Queues() {
        calls.reserve(1024);
        routines.reserve(256);
    }
    std::vector<Call> calls;
    std::vector<RunningRoutine> routines;
    int resumeDepth = 0;  // > 0 while a routine runs: finished frames are freed later, not under it
};

Queues& q() {
    static Queues queues;
    return queues;
}

// An empty name matches every method.
bool sameName(const MethodInfo* m, std::string_view name) {
    return name.empty() || m->name == name;
}

// The frame test comes first, so even a wait of 0 seconds lasts until a later frame. A half-second
// wait begun at time 2.0 ends in the first later frame whose time is at least 2.5.
bool due(const Routine::promise_type& p) {
    switch (p.wait) {
        case RoutineWait::None:
            return true;
        case RoutineWait::NextFrame:
            return Time::frameCount() > p.fromFrame;
        case RoutineWait::GameSeconds:
            return Time::frameCount() > p.fromFrame && Time::time() >= p.until;
        case RoutineWait::RealSeconds:
            return Time::frameCount() > p.fromFrame && Time::unscaledTime() >= p.until;
    }
    return true;
}

// Destroying a coroutine is allowed only while it is suspended, so callers inside a resume must
// leave this for later.
void freeStopped() {
    auto& list = q().routines;
    for (auto& r : list)
        if (r.stopped && r.handle) {
            r.handle.destroy();
            r.handle = {};
        }
    std::erase_if(list, [](const RunningRoutine& r) { return r.stopped; });
}

}  // namespace

// The exception is logged and swallowed here. The coroutine then goes to its final suspend, so
// done() is true and whoever resumed it marks the entry stopped.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::error(std::string("CORE: a routine stopped on an exception: ") + e.what());
    } catch (...) {
        Log::error("CORE: a routine stopped on an exception");
    }
}

void WaitAwaiter::await_suspend(Routine::Handle h) const noexcept {
    auto& p = h.promise();
    p.wait = kind;
    p.fromFrame = Time::frameCount();
    // The end is measured on the clock that due() will compare it with.
    p.until = (kind == RoutineWait::RealSeconds ? Time::unscaledTime() : Time::time()) + seconds;
}

void Scheduler::addCall(Behaviour& target, const MethodInfo& method, double delay, double period) {
    q().calls.push_back(
        {Ref<Behaviour>(&target), &method, Time::time() + std::max(0.0, delay), period, false});
}

void Scheduler::cancelCalls(const Behaviour& target, std::string_view method) {
    // Entries are flagged and not erased, because the caller may itself be a method that runDue is
    // calling.
    for (auto& c : q().calls)
        if (c.target.get() == &target && sameName(c.method, method)) c.cancelled = true;
}

bool Scheduler::hasCall(const Behaviour& target, std::string_view method) {
    for (const auto& c : q().calls)
        if (!c.cancelled && c.target.get() == &target && sameName(c.method, method)) return true;
    return false;
}

std::size_t Scheduler::pendingCalls() {
    return std::size_t(
        std::count_if(q().calls.begin(), q().calls.end(), [](const Call& c) { return !c.cancelled; }));
}

void Scheduler::startRoutine(Behaviour& owner, Routine routine, std::string_view name) {
    if (!routine.valid()) return;
    auto& list = q().routines;
    // From here the list owns the coroutine frame, and freeStopped has to destroy it.
    list.push_back({Ref<Behaviour>(&owner), &owner, std::string(name), routine.release(), false});
    // The list may grow while the routine runs; address it by index.
    const std::size_t index = list.size() - 1;
    // Not const: resume() of the browser toolchain's coroutine handle is not a const member.
    Routine::Handle handle = list[index].handle;
    ++q().resumeDepth;
    // Runs the body up to its first wait, inside the caller's own call; the depth count keeps the
    // frame from being freed if the routine stops itself.
    handle.resume();
    --q().resumeDepth;
    if (handle.done()) list[index].stopped = true;
}

void Scheduler::stopRoutines(const Behaviour& owner, std::string_view name) {
    for (auto& r : q().routines)
        if (r.ownerPtr == &owner && r.owner && (name.empty() || r.name == name)) r.stopped = true;
    if (q().resumeDepth == 0) freeStopped();
}

std::size_t Scheduler::runningRoutines(const Behaviour& owner, std::string_view name) {
    std::size_t n = 0;
    for (const auto& r : q().routines)
        n += !r.stopped && r.ownerPtr == &owner && r.owner && (name.empty() || r.name == name);
    return n;
}

std::size_t Scheduler::runningRoutines() {
    std::size_t n = 0;
    for (const auto& r : q().routines) n += !r.stopped;
    return n;
}

void Scheduler::runDue() {
    auto& calls = q().calls;
    // One reading of the clock serves the whole pass.
    const double now = Time::time();
    // Calls made while this runs are appended and looked at in this same pass when due.
    for (std::size_t i = 0; i < calls.size(); ++i) {
        if (calls[i].cancelled) continue;
        if (calls[i].due > now) continue;
        Behaviour* target = calls[i].target.get();
        if (!target) {
            calls[i].cancelled = true;
            continue;
        }
        const MethodInfo* method = calls[i].method;
        const bool repeating = calls[i].period > 0;
        // A single call is retired before its method runs, so hasCall inside the method no longer
        // counts it, and the method may schedule itself anew.
        if (!repeating) calls[i].cancelled = true;
        try {
            method->call(*target, Arg{});
        } catch (const std::exception& e) {
            Log::error("CORE: scheduled call " + method->name + " on " + target->gameObject().path() +
                       " threw: " + e.what());
        } catch (...) {
            Log::error("CORE: scheduled call " + method->name + " on " + target->gameObject().path() +
                       " threw");
        }
        // The method may have cancelled its own repetition, in which case it is not set up again.
        if (repeating && !calls[i].cancelled) {
            // With due 1.0 and period 0.5, a pass at 1.2 moves due to 1.5 and keeps the rhythm. A
            // pass at 3.0 finds 1.5 already past, so due becomes 3.5 and the missed calls are
            // dropped.
            calls[i].due += calls[i].period;
            if (calls[i].due <= now) calls[i].due = now + calls[i].period;  // never fire twice in one pass
        }
    }
    std::erase_if(calls, [](const Call& c) { return c.cancelled; });

    auto& routines = q().routines;
    // Routines started during this pass are reached too, but a wait they have just begun fails the
    // frame test in due().
    for (std::size_t i = 0; i < routines.size(); ++i) {
        if (routines[i].stopped) continue;
        if (!routines[i].owner) {
            routines[i].stopped = true;
            continue;
        }
        if (!due(routines[i].handle.promise())) continue;
        // The list may grow while the routine runs, so hold the handle, not a reference into it.
        Routine::Handle handle = routines[i].handle;
        ++q().resumeDepth;
        handle.resume();
        --q().resumeDepth;
        if (handle.done()) routines[i].stopped = true;
    }
    freeStopped();
}

// Called before the behaviour is freed, while its handle still resolves; otherwise the comparison
// of call targets would find nothing.
void Scheduler::forget(const Behaviour& owner) {
    for (auto& c : q().calls)
        if (c.target.get() == &owner) c.cancelled = true;
    for (auto& r : q().routines)
        if (r.ownerPtr == &owner) r.stopped = true;
    if (q().resumeDepth == 0) freeStopped();
}

void Scheduler::clear() {
    for (auto& r : q().routines) r.stopped = true;
    // Frees the frames without looking at resumeDepth, so clear() must not be called from inside a
    // routine.
    freeStopped();
    q().calls.clear();
}

}  // namespace sky
