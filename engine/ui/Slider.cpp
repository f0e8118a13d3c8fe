/*
 * Turns a finger position into a value, and a value into the anchors of a fill and a handle.
 * Touches go through followFinger and valueAt to setValue, which stores the value, moves the
 * visuals and, if the value changed, runs the bindings and then the listeners.
 * setValueWithoutNotify and the file setter skip those events. Read the value through value(),
 * since the stored number may lie outside the range. Code that changes the range or direction must
 * cause a visual update itself, for example by setting the value.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace sky {
namespace {

RectTransform* parentRectOf(const RectTransform* rect) {
    return rect ? rect->parentRect() : nullptr;
}

}  // namespace

void Slider::registerType() {
    TypeInfo& type = TypeRegistry::add<Slider>("Slider");
    addSelectableFields(type);
    type.field("minValue", &Slider::minValue)
        .field("maxValue", &Slider::maxValue)
        .field("wholeNumbers", &Slider::wholeNumbers)
        .field("direction", &Slider::direction)
        .field("fillRect", &Slider::fillRect)
        .field("handleRect", &Slider::handleRect)
        .property("value", &Slider::value, &Slider::setValueFromFile)
        .field("onValueChanged", &Slider::onValueChanged)
        .method("setValue", &Slider::setValue);
}

float Slider::clampValue(float v) const {
    // The ends may be given in either order, but clamp needs the lower one first.
    const float lo = std::min(minValue, maxValue);
    const float hi = std::max(minValue, maxValue);
    float out = std::isnan(v) ? lo : std::clamp(v, lo, hi);
    if (wholeNumbers) out = std::nearbyint(out);  // halves go to the even neighbour
    return out;
}

float Slider::value() const {
    // Clamped on reading too, because the range can change after the value was stored.
    return clampValue(value_);
}

void Slider::setValueWithoutNotify(float v) {
    value_ = clampValue(v);
    updateVisuals();
}

void Slider::setValueFromFile(float v) {
    // Kept unclamped, as the range may not have been read yet: a 5 that arrives before a maxValue
    // of 10 must not be cut to the old maximum.
    value_ = std::isnan(v) ? 0.0f : v;
    updateVisuals();
}

void Slider::setValue(float v) {
    const float before = value();
    setValueWithoutNotify(v);
    const float now = value();
    // Clamped and rounded values are compared, so with whole numbers a drag from 3.2 to 3.4 stays
    // at 3 and raises no event. It also ends the recursion when a listener sets the same value
    // again.
    if (now == before) return;
    runBindings(onValueChanged, now, *this, "onValueChanged");
    for (std::size_t i = 0; i < listeners_.size(); ++i) {
        try {
            // Copied so that it survives a listener that adds to or clears the list. Later
            // listeners still get `now`, even if an earlier one has set another value.
            auto listener = listeners_[i];
            listener(now);
        } catch (const std::exception& e) {
            Log::error("UI: " + gameObject().path() +
                       " (Slider.onValueChanged): a listener threw: " + e.what());
        } catch (...) {
            Log::error("UI: " + gameObject().path() + " (Slider.onValueChanged): a listener threw");
        }
    }
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero.
    if (maxValue == minValue) return 0;
    // A descending range works as well: from 10 to 0, the value 7 gives (7 - 10) / (0 - 10) = 0.3.
    return std::clamp((value() - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::setNormalizedValue(float t) {
    // A fraction outside 0..1 ends at one of the limits, since setValue clamps.
    setValue(lerp(minValue, maxValue, t));
}

void Slider::addValueListener(std::function<void(float)> listener) {
    if (listener) listeners_.push_back(std::move(listener));
}

void Slider::removeValueListeners() {
    listeners_.clear();
}

// The index into a Vec2: 0 for x, 1 for y.
int Slider::axis() const {
    return direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom ? 1 : 0;
}

bool Slider::reversed() const {
    return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

std::optional<UiRect> Slider::slideArea() const {
    // Anchors are fractions of the parent's rect, so the finger is measured against the parent of
    // the handle, where updateVisuals puts it. The parent of the fill comes next, then the
    // slider's own rect.
    const RectTransform* area = parentRectOf(handleRect.get());
    if (!area) area = parentRectOf(fillRect.get());
    if (!area) area = gameObject().getComponent<RectTransform>();
    if (!area) return std::nullopt;
    return area->screenRect();
}

std::optional<float> Slider::valueAt(Vec2 screenPoint) const {
    const std::optional<UiRect> area = slideArea();
    const int a = axis();
    // An area without length along the axis has no fraction to give.
    if (!area || area->size()[a] <= 0) return std::nullopt;
    // For an area from x 100, 200 wide, a finger at 150 gives 0.25. A range of 0 to 10 makes that
    // 2.5, or 7.5 when reversed.
    float t = std::clamp((screenPoint[a] - area->min()[a]) / area->size()[a], 0.0f, 1.0f);
    if (reversed()) t = 1 - t;
    return clampValue(lerp(minValue, maxValue, t));
}

// The inverse of valueAt, centred across the slide axis: 2.5 in a range of 0 to 10 lies at x 150
// in an area from 100 that is 200 wide.
std::optional<Vec2> Slider::screenPointFor(float v) const {
    const std::optional<UiRect> area = slideArea();
    if (!area) return std::nullopt;
    float t = 0;
    if (maxValue != minValue) t = std::clamp((clampValue(v) - minValue) / (maxValue - minValue), 0.0f, 1.0f);
    if (reversed()) t = 1 - t;
    Vec2 point = area->center();
    const int a = axis();
    point[a] = area->min()[a] + t * area->size()[a];
    return point;
}

void Slider::updateVisuals() {
    const float t = normalizedValue();
    const int a = axis();
    if (RectTransform* fill = fillRect.get()) {
        // Stretched over the whole parent first, which clears what an earlier value or direction
        // left in the anchors.
        fill->anchorMin = {0, 0};
        fill->anchorMax = {1, 1};
        Image* image = fill->gameObject().getComponent<Image>();
        // A filled image keeps its full rect and shows a part of it. Other fills have one edge
        // moved: at 0.3, left to right sets anchorMax.x to 0.3, right to left sets anchorMin.x to
        // 0.7.
        if (image && image->type == ImageType::Filled)
            image->setFillAmount(t);
        else if (reversed())
            fill->anchorMin[a] = 1 - t;
        else
            fill->anchorMax[a] = t;
    }
    if (RectTransform* handle = handleRect.get()) {
        handle->anchorMin = {0, 0};
        handle->anchorMax = {1, 1};
        // With both anchors at one point, the handle's length along the axis is its sizeDelta;
        // across it, the handle stretches with the parent.
        handle->anchorMin[a] = handle->anchorMax[a] = reversed() ? 1 - t : t;
    }
}

void Slider::followFinger(Vec2 screenPoint) {
    // Checked at each move, so a slider switched off during a drag stops following.
    if (!isInteractable()) return;
    if (std::optional<float> v = valueAt(screenPoint)) setValue(*v);
}

void Slider::onPointerDown(const PointerEventData& event) {
    // A press alone moves the value to the finger, before any drag.
    followFinger(event.position);
}
void Slider::onDrag(const PointerEventData& event) {
    followFinger(event.position);
}

void Slider::onEnable() {
    // The base call puts the slider in the live list.
    Selectable::onEnable();
    updateVisuals();
}

// References of a scene file are in place by now, even when they were not at onEnable.
void Slider::start() {
    updateVisuals();
}

}  // namespace sky
