#pragma once
// Starts the animator of its first child 6 s after it is created.
#include "engine/core/Core.h"

namespace sky {

class ObjectOn : public Behaviour {
  public:
    static void registerType();

    void awake() override;
    void MoveNExt();

    static constexpr float kDelay = 6;
};

}  // namespace sky
