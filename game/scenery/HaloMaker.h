#pragma once
// A glow that sits on a target every frame: on the aircraft (tagged "Player") when `player` is
// set, otherwise on the current route item (tagged "Sprite_trigger"); with no route item left the
// glow removes itself.
#include "engine/core/Core.h"

namespace sky {

class HaloMaker : public Behaviour {
  public:
    static void registerType();

    bool player = false;

    void update() override;

  private:
    /// The active object with the tag: the one found last while it still qualifies, else a new search.
    GameObject* tagged(const char* tag);

    Ref<GameObject> target_;
};

}  // namespace sky
