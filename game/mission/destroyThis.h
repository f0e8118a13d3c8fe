#pragma once
// A transient object that removes itself 6 s after it starts.
#include "engine/core/Core.h"

namespace sky {

class destroyThis : public Behaviour {
  public:
    static void registerType();

    void start() override;
    void destroyMe();

    static constexpr float kLifetime = 6;
};

}  // namespace sky
