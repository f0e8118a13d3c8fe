#pragma once
// A message that hides itself 4 s after it is shown, or at once on the back key.
#include "engine/core/Core.h"

namespace sky {

class disable_this : public Behaviour {
  public:
    static void registerType();

    /// The object is due to be hidden.
    bool is_active = false;

    void onEnable() override;
    void update() override;
    void onDisable() override;
    Routine disable_obj();

    static constexpr float kShownFor = 4;
};

}  // namespace sky
