#pragma once
// The shown graphics in the order a renderer draws them (canvases by sort order, then each canvas's
// hierarchy depth first), with their screen rects and final colours. The renderer reads sprite, fill
// and text from the graphic itself (Image or Text).
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/UiRect.h"

namespace sky {

class Canvas;
class Graphic;

struct UiDrawItem {
    const Graphic* graphic = nullptr;
    const Canvas* canvas = nullptr;
    /// Screen pixels, origin bottom-left, y up.
    UiRect rect;
    /// The graphic's colour times the tint of the selectable that targets it.
    Color color;
    /// Transform rotation about z, degrees counter-clockwise, for drawing only.
    float rotation = 0;
    /// Set below a RectMask: draw only inside `clip` (screen pixels, like `rect`).
    bool clipped = false;
    UiRect clip;
};

class UiDrawList {
  public:
    /// Fills `out` (cleared first; keep the vector from frame to frame so it stops allocating).
    /// Also brings slider fills and handles and selectable tints up to date.
    static void build(std::vector<UiDrawItem>& out);
};

}  // namespace sky
