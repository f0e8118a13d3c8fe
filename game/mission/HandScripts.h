#pragma once
// A two-step pointing hand: the first hand from 1 s to 6 s, the second from 6 s to 9.5 s, once.
#include "engine/core/Core.h"

namespace sky {

class HandScripts : public Behaviour {
  public:
    static void registerType();

    Ref<GameObject> Hand1;
    Ref<GameObject> Hand2;

    void start() override;
    Routine Hands();
};

}  // namespace sky
