#pragma once
// Pointer input while the simulated ad network shows an ad: a press on the close button closes it
// (once it may be closed), a press anywhere else clicks the ad, and no pointer event reaches the game.
#include <SDL.h>

namespace sky {

class SimulatedAdNetwork;

struct WindowMetrics {
    int windowWidth = 1, windowHeight = 1;  ///< window units (mouse events)
    int pixelWidth = 1, pixelHeight = 1;    ///< drawable pixels (drawing)
};

class AdOverlayInput {
  public:
    /// True when the event was the ad's (the game must not see it).
    static bool handle(const SDL_Event& event, SimulatedAdNetwork& network, const WindowMetrics& window);
};

}  // namespace sky
