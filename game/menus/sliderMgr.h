#pragma once
// The loading slider. This declaration carries the build index it loads next.
#include "engine/core/Core.h"

namespace sky {

class sliderMgr : public Behaviour {
public:
    static inline int levelIndex = 1;
};

}  // namespace sky
