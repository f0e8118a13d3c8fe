#pragma once
// The ground probe. Skeleton: the class-wide water flag; filled in with its own behaviour.
#include "engine/core/Core.h"

namespace sky {

class rayCast : public Behaviour {
public:
    static inline bool isWater = false;
};

}  // namespace sky
