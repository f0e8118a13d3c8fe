#pragma once
// The root of a screen-space UI: every RectTransform below it lays out in its units, and it sets the
// scale from those units to pixels. Canvases of higher sort order draw (and are hit) over lower ones.
// A Canvas below another canvas starts a space of its own, covering the whole screen like a root one.
#include <span>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/ui/UiEnums.h"

namespace sky {

class Canvas final : public Behaviour {
  public:
    Canvas();
    ~Canvas() override;
    static void registerType();
    /// Canvases enabled on active objects, in no particular order.
    static std::span<Canvas* const> live();

    CanvasScaleMode scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    /// The screen size the layout was made for (scaleWithScreenSize, scaleToFit).
    Vec2 referenceResolution{1280, 720};
    /// 0 scales with the width, 1 with the height, between blends the two (in log space, so a screen
    /// twice as wide and half as high keeps scale 1 at 0.5). scaleWithScreenSize only.
    float matchWidthOrHeight = 0;
    /// Pixels per unit (constantPixelSize).
    float scaleFactor = 1;
    int sortOrder = 0;

    /// Pixels per canvas unit on the current screen.
    float scale() const;
    /// The canvas in its own units: the screen size divided by the scale.
    Vec2 size() const;

    void onEnable() override;
    void onDisable() override;

  private:
    // The scale is asked for once per widget per hit test; it changes only with its inputs.
    mutable Vec2 memoScreen_{-1, -1};
    mutable Vec2 memoReference_{0, 0};
    mutable float memoMatch_ = -1;
    mutable float memoFactor_ = -1;
    mutable CanvasScaleMode memoMode_ = CanvasScaleMode::ConstantPixelSize;
    mutable float memoScale_ = 1;
};

}  // namespace sky
