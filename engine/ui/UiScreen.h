#pragma once
// The screen the UI lays out on, in pixels. The front end tells it the window or device size; until
// then (and after reset) it is 1280×720, the headless runner's screen.
#include "engine/core/Math.h"

namespace sky {

class UiScreen {
  public:
    /// Sizes of zero or below are refused with an error line.
    static void setSize(int width, int height);
    static int width();
    static int height();
    static Vec2 size() { return {float(width()), float(height())}; }
    static void reset();

    static constexpr int kDefaultWidth = 1280;
    static constexpr int kDefaultHeight = 720;
};

}  // namespace sky
