#pragma once
// A picture filling its rect: a sprite by name (none draws a plain rectangle), tinted by its colour.
// A filled image shows only the part given by its fill amount (bars, gauges, loading rings).
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/UiEnums.h"
#include "engine/ui/UiRect.h"

namespace sky {

class Image final : public Graphic {
  public:
    static void registerType();

    /// Picture name under the content folder; empty draws the colour alone.
    std::string sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = FillOrigin::Left;
    /// Radial fills sweep clockwise from their origin, or counter-clockwise.
    bool fillClockwise = true;

    float fillAmount() const { return fillAmount_; }
    /// Kept within 0..1, so a bar asked to show more than full shows full.
    void setFillAmount(float amount);

    /// The part of `full` a horizontal or vertical fill shows (right or top origins fill from that
    /// side; other origins from the left or bottom). Simple and radial images show all of `full`.
    UiRect filledPart(const UiRect& full) const;

  private:
    float fillAmount_ = 1;
};

}  // namespace sky
