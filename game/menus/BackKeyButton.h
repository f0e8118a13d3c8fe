#pragma once
// The device's back key presses the back button of the panel it sits on, while that panel is shown.
// When several such panels are shown, the one made last (drawn on top) answers, once per press.
#include <cstdint>

#include "engine/core/Core.h"
#include "engine/ui/Button.h"

namespace sky {

class BackKeyButton : public Behaviour {
  public:
    static void registerType();

    /// The panel's own back (or close) button, pressed with everything its bindings do.
    Ref<Button> backButton;

    void update() override;
    void lateUpdate() override;

  private:
    // Updates run in creation order, so the last shown panel to claim the press is the top one.
    static inline const BackKeyButton* claimed_ = nullptr;
    static inline std::int64_t claimedFrame_ = -1;
};

}  // namespace sky
