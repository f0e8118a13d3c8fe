#pragma once
// The aircraft controller. Skeleton: its class-wide fields; filled in with its fields in
// declaration order and its flight.
#include "engine/core/Core.h"

namespace sky {

class HeliController : public Behaviour {
public:
    static inline bool islanded_Success = true;
    static inline bool isPlane_hitted = false;
    static inline bool isGravity = false;
    static inline Ref<HeliController> instance;
};

}  // namespace sky
