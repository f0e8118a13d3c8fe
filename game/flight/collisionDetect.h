#pragma once
// The crash probe. Skeleton: its class-wide flags; filled in with its own behaviour.
#include "engine/core/Core.h"

namespace sky {

class collisionDetect : public Behaviour {
public:
    static inline bool isWaterDetected = false;
    static inline bool environment_collision = false;
};

}  // namespace sky
