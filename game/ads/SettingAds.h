#pragma once
// Marks the settings panel's advertising slot. It does nothing of its own: the panel's content
// decides what the slot shows.
#include "engine/core/Core.h"

namespace sky {

class SettingAds : public Behaviour {
  public:
    static void registerType();
};

}  // namespace sky
