#pragma once
// The main menu. This declaration carries its class-wide aircraft choice.
#include "engine/core/Core.h"

namespace sky {

class MainMenuManager_AP : public Behaviour {
public:
    /// Aircraft chosen in the main menu, 0 to 5; not stored.
    static inline int plane_number = 0;
};

}  // namespace sky
