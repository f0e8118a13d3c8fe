#pragma once
// The 3-2-1 count on the fuel counter panel. It lives on the panel, so it runs only while the level
// manager shows the panel, and hides the panel itself when the count ends.
#include "engine/core/Core.h"

namespace sky {

class Text;

class Fuel_count_down : public Behaviour {
  public:
    static void registerType();

    Ref<GameObject> fuel_counter_bg;
    Ref<Text> count_down_text;
    /// Seconds left on the count; the panel hides once it falls below kHideBelow.
    float count_down_time = kStartTime;

    static constexpr float kStartTime = 3;
    static constexpr float kHideBelow = 1;

    void start() override;
    void update() override;
    void counter();
};

}  // namespace sky
