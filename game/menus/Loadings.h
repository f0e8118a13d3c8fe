#pragma once
// The loading screen. This declaration carries its class-wide alert flag.
#include "engine/core/Core.h"

namespace sky {

class Loadings : public Behaviour {
public:
    /// The loading screen's aircraft alert has been acknowledged.
    static inline bool Alert = false;
};

}  // namespace sky
