#pragma once
// A button that does its job once: after `spend` (bound first in its click list) it stays hidden,
// even when whatever shows it shows it again. The rescue drop is one: the target volume shows its
// button on every entry, and a second tap would drop again.
#include "engine/core/Core.h"

namespace sky {

class OneTimeButton : public Behaviour {
  public:
    static void registerType();

    /// The button has been used.
    bool spent = false;

    void onEnable() override;
    void spend();
};

}  // namespace sky
