#pragma once
// The music and effect switches. Skeleton: the class-wide switches; filled in with its behaviour.
#include "engine/core/Core.h"

namespace sky {

class MyAudioSettings : public Behaviour {
public:
    static inline int background = 1;
    static inline int soundEffects = 1;
};

}  // namespace sky
