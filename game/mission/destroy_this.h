#pragma once
// A route item: collected once when the aircraft flies through it, then removed 0.1 s later.
#include "engine/core/Core.h"

namespace sky {

class destroy_this : public Behaviour {
  public:
    static void registerType();

    /// This item's position in the route.
    int this_number = 0;
    /// Not collected yet.
    bool play_once = true;

    void onTriggerEnter(Collider& other) override;
    void destroy_this_obj();

    static constexpr float kRemoveDelay = 0.1f;
};

}  // namespace sky
