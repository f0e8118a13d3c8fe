#pragma once
// A trigger volume that completes the level without a landing when the aircraft enters it.
#include "engine/core/Core.h"

namespace sky {

class Lvl5Scripts : public Behaviour {
  public:
    static void registerType();

    void onTriggerEnter(Collider& other) override;
};

}  // namespace sky
