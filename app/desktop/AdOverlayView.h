#pragma once
// How the simulated ad network's shown ad looks on the desktop: a dimmed screen with a card naming
// the ad, and a close button in the top-right corner once the ad may be closed.
#include "engine/render/Rect.h"

namespace sky {

class FlatBatch;
class GlyphAtlas;
struct AdOverlay;

class AdOverlayView {
  public:
    /// The close button of a screen `width` × `height` pixels (y down).
    static Rect closeButton(float width, float height);
    static void paint(FlatBatch& batch, const GlyphAtlas& atlas, const AdOverlay& overlay, float width,
                      float height);
};

}  // namespace sky
