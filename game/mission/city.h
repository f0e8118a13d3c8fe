#pragma once
// Scenery switched on block by block as tagged parts of the aircraft approach.
#include "engine/core/Core.h"

namespace sky {

class city : public Behaviour {
  public:
    static void registerType();

    Ref<GameObject> city2;
    Ref<GameObject> city3;
    Ref<GameObject> city4;
    Ref<GameObject> city5;

    void onTriggerEnter(Collider& other) override;
};

}  // namespace sky
