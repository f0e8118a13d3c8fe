#pragma once
// A button that switches the control pad between tilt and on-screen steering.
#include "engine/core/Core.h"
#include "engine/ui/Button.h"

namespace sky {

class SingleCalled final : public Behaviour {
  public:
    static void registerType();

    /// This behaviour's own button.
    Ref<Button> myButton;

    void start() override;
    void OnClickEvent();
};

}  // namespace sky
