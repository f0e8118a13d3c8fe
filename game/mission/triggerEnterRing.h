#pragma once
// The seagull strike: the bird hits the aircraft, which smokes and jolts; the camera goes back to the
// chase view and the HUD comes back.
#include "engine/core/Core.h"
#include "engine/render/Camera.h"

namespace sky {

class triggerEnterRing : public Behaviour {
  public:
    static void registerType();

    Ref<GameObject> activate_SmokeTrail;
    /// Travels with the bird; left behind at the strike.
    Ref<GameObject> segull_obj;
    Ref<Camera> main_camera;
    Ref<GameObject> game_play;
    Ref<GameObject> joystick;
    /// The strike has not happened yet.
    bool collide_once = true;

    void onTriggerEnter(Collider& other) override;
    void destroy_seg();
    void time_scale();
};

}  // namespace sky
