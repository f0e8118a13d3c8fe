#pragma once
// A thunderstorm with a lightning strike on the aircraft: parts of the aircraft's scene, the storm's two
// cameras and a fire are switched as tagged parts of the aircraft enter the storm's trigger volume.
#include "engine/core/Core.h"

namespace sky {

class Thunder : public Behaviour {
  public:
    static void registerType();

    Ref<GameObject> plane_col_2;
    Ref<GameObject> plane_col_3;
    Ref<GameObject> fire;
    Ref<GameObject> cam1;
    Ref<GameObject> cam2;

    void onTriggerEnter(Collider& other) override;

    void Thunder1();
    void Thunder3();
    // The further entry points only the scene's content schedules.
    void Thunder2();
    void sound1();
    void sound2();
    void sound3();
};

}  // namespace sky
