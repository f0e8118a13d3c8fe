#pragma once
// Lightning bolts along the route: each tagged trigger shows its bolt with a thunder clap and hides it
// again a few seconds later.
#include "engine/core/Core.h"

namespace sky {

class Thunder2 : public Behaviour {
  public:
    static void registerType();

    Ref<GameObject> thunder3;
    Ref<GameObject> thunder4;
    Ref<GameObject> thunder5;
    Ref<GameObject> thunder6;

    void onTriggerEnter(Collider& other) override;

    void Inv3();
    void Inv4();
    void Inv5();
    void Inv6();
    void sound1();
    void sound2();
    void sound3();
    void sound4();
};

}  // namespace sky
