#pragma once
// The level switchboard. Skeleton: what other behaviours read; filled in with its own behaviour.
#include "engine/core/Core.h"

namespace sky {

class plane_activator : public Behaviour {
public:
    static inline Ref<plane_activator> instance;
    static inline bool is_missionTimeOver = false;

    /// The hold button is held down.
    bool buttonHold = false;
};

}  // namespace sky
