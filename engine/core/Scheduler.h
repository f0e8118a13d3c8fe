#pragma once
// The runtime's queues of scheduled calls and running routines. Behaviours use them through
// Behaviour::invoke… and Behaviour::startRoutine…; the runtime runs them in the frame's call phase.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace sky {

class Behaviour;
struct MethodInfo;

class Scheduler {
  public:
    static void addCall(Behaviour& target, const MethodInfo& method, double delay, double period);
    static void cancelCalls(const Behaviour& target, std::string_view method);  // empty: all of them
    static bool hasCall(const Behaviour& target, std::string_view method);
    static std::size_t pendingCalls();

    /// Starts a routine: runs it to its first wait. `name` may be empty.
    static void startRoutine(Behaviour& owner, Routine routine, std::string_view name);
    static void stopRoutines(const Behaviour& owner, std::string_view name);  // empty name: all
    static std::size_t runningRoutines(const Behaviour& owner, std::string_view name);
    static std::size_t runningRoutines();

    /// Call phase: due scheduled calls in the order they were made, then due routines.
    static void runDue();
    /// Drops everything that belongs to a behaviour about to be deleted.
    static void forget(const Behaviour& owner);
    static void clear();
};

}  // namespace sky
