#pragma once
// The explosion effect. Skeleton: its class-wide flag; filled in with its own behaviour.
#include "engine/core/Core.h"

namespace sky {

class BlastExplosion : public Behaviour {
public:
    static inline bool blast = false;
};

}  // namespace sky
