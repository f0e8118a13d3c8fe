#pragma once
// The ad manager. This declaration carries its single-instance reference.
#include "engine/core/Core.h"

namespace sky {

class AdManager : public Behaviour {
public:
    static inline Ref<AdManager> instance;
};

}  // namespace sky
