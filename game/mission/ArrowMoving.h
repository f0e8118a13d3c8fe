#pragma once
// A filling arrow: its parts light up one by one every 0.2 s, then all go dark and it fills again,
// for as long as its object is switched on.
#include "engine/core/Core.h"

namespace sky {

class ArrowMoving : public Behaviour {
  public:
    static void registerType();

    Ref<GameObject> arrowfill1;
    Ref<GameObject> arrowfill2;
    Ref<GameObject> arrowfill3;
    Ref<GameObject> arowlayer2;
    Ref<GameObject> arowlayer3;

    void onEnable() override;
    Routine fill();

    static constexpr float kStep = 0.2f;
};

}  // namespace sky
