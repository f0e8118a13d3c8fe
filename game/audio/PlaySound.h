#pragma once
// The sound manager. Skeleton: the single-instance reference; filled in with its effects.
#include "engine/core/Core.h"

namespace sky {

class PlaySound : public Behaviour {
public:
    static inline Ref<PlaySound> instance;
};

}  // namespace sky
