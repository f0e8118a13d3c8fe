#pragma once
// The classic menu. This declaration carries its class-wide flag.
#include "engine/core/Core.h"

namespace sky {

class Menu_Manager : public Behaviour {
public:
    /// The classic store was opened on the way to a level.
    static inline bool isPlay = false;
};

}  // namespace sky
