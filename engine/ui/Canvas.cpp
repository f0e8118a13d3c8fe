/*
 * Works out how many pixels one canvas unit covers and remembers the answer until an input
 * changes; size() is derived from it. Enabling and disabling keep the list behind live() current,
 * while construction and destruction report a change of UI structure.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/TypeRegistry.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiLiveList.h"
#include "engine/ui/UiScreen.h"

namespace sky {
namespace {

// A factor or reference size that is not positive gives 1. Fitting takes the smaller ratio so the
// whole reference stays visible: 1920x720 against 1280x720 gives min(1.5, 1) = 1.
float computeScale(CanvasScaleMode mode, Vec2 screen, Vec2 reference, float match, float factor) {
    if (mode == CanvasScaleMode::ConstantPixelSize) return factor > 0 ? factor : 1.0f;
    if (reference.x <= 0 || reference.y <= 0) return 1.0f;
    if (mode == CanvasScaleMode::ScaleToFit) return std::min(screen.x / reference.x, screen.y / reference.y);
    // Blending in log space keeps the result symmetric: 2× wider and 2× lower averages to 1, not 1.25.
    const float logWidth = std::log2(screen.x / reference.x);
    const float logHeight = std::log2(screen.y / reference.y);
    return std::exp2(lerp(logWidth, logHeight, std::clamp(match, 0.0f, 1.0f)));
}

}  // namespace

Canvas::Canvas() {
    noteUiStructureChange();
}
Canvas::~Canvas() {
    // Repeats the removal in onDisable so that the list keeps no pointer to a destroyed canvas.
    UiLiveList<Canvas>::remove(this);
    noteUiStructureChange();
}

std::span<Canvas* const> Canvas::live() {
    return UiLiveList<Canvas>::all();
}

void Canvas::registerType() {
    TypeRegistry::add<Canvas>("Canvas")
        .field("scaleMode", &Canvas::scaleMode)
        .field("referenceResolution", &Canvas::referenceResolution)
        .field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
        .field("scaleFactor", &Canvas::scaleFactor)
        .field("sortOrder", &Canvas::sortOrder);
}

float Canvas::scale() const {
    const Vec2 screen = UiScreen::size();
    // The fields are public and change without notice, so each input is compared on every call. An
    // input added to computeScale must join both this test and the copies below, or the scale goes
    // stale.
    if (screen != memoScreen_ || referenceResolution != memoReference_ || matchWidthOrHeight != memoMatch_ ||
        scaleFactor != memoFactor_ || scaleMode != memoMode_) {
        memoScreen_ = screen;
        memoReference_ = referenceResolution;
        memoMatch_ = matchWidthOrHeight;
        memoFactor_ = scaleFactor;
        memoMode_ = scaleMode;
        memoScale_ = computeScale(scaleMode, screen, referenceResolution, matchWidthOrHeight, scaleFactor);
    }
    return memoScale_;
}

Vec2 Canvas::size() const {
    return UiScreen::size() / scale();
}

void Canvas::onEnable() {
    UiLiveList<Canvas>::add(this);
}
void Canvas::onDisable() {
    UiLiveList<Canvas>::remove(this);
}

}  // namespace sky
