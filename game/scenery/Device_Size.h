#pragma once
// Derives two screen-size figures from the display metrics that Android reports and shows them on
// the test label (the object named "test") before the first frame.
#include <string>

#include "engine/core/Core.h"

namespace sky {

struct DisplayMetrics;

class Device_Size : public Behaviour {
  public:
    static void registerType();

    /// heightPixels ÷ ydpi × 2.54 × 49.5, in single precision.
    static inline float ScreenHeightInInches = 0;
    /// widthPixels ÷ xdpi × 2.54 × 27.2, in single precision.
    static inline float ScreenWidthInInches = 0;

    void start() override;

    /// The label's text for the two figures: "Height: h\nWidth: w".
    static std::string labelText(float height, float width);
};

}  // namespace sky
