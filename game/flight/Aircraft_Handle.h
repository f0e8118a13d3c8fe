#pragma once
// The touch control pad. Skeleton: the class-wide steering output others read; the pad's own
// behaviour is filled in with its fields in declaration order.
#include "engine/core/Core.h"

namespace sky {

class Aircraft_Handle : public Behaviour {
public:
    /// Steering output: x > 0 steers right, y > 0 lowers the nose.
    static inline Vec2 position{0, 0};
    /// Tilt steering is on (the on-screen direction buttons are hidden).
    static inline bool tilt = false;
};

}  // namespace sky
