#pragma once
// A trigger volume along the route that shows two guidance arrows when the aircraft enters it.
#include "engine/core/Core.h"

namespace sky {

class ArrowLine1 : public Behaviour {
  public:
    static void registerType();

    Ref<GameObject> Arrow1;
    Ref<GameObject> Arrow2;

    void onTriggerEnter(Collider& other) override;
};

}  // namespace sky
