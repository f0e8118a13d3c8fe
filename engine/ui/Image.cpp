/*
 * Holds the fill state of a picture and cuts its rect down to the part that a straight fill shows.
 * The amount is limited when it is set, so filledPart can multiply by it without checking.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/core/TypeRegistry.h"

namespace sky {

void Image::registerType() {
    TypeInfo& type = TypeRegistry::add<Image>("Image");
    addGraphicFields(type);
    type.field("sprite", &Image::sprite)
        .field("type", &Image::type)
        .field("fillMethod", &Image::fillMethod)
        .field("fillOrigin", &Image::fillOrigin)
        .field("fillClockwise", &Image::fillClockwise)
        .property("fillAmount", &Image::fillAmount, &Image::setFillAmount);
}

void Image::setFillAmount(float amount) {
    // NaN is caught first because clamp would let it through.
    fillAmount_ = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

UiRect Image::filledPart(const UiRect& full) const {
    if (type != ImageType::Filled) return full;
    UiRect r = full;
    switch (fillMethod) {
        case FillMethod::Horizontal:
            r.width = full.width * fillAmount_;
            // The right edge stays put: x 100, width 200 and amount 0.25 give width 50 at x 250.
            if (fillOrigin == FillOrigin::Right) r.x = full.x + full.width - r.width;
            break;
        case FillMethod::Vertical:
            r.height = full.height * fillAmount_;
            if (fillOrigin == FillOrigin::Top) r.y = full.y + full.height - r.height;
            break;
        case FillMethod::Radial360:
            break;
    }
    return r;
}

}  // namespace sky
