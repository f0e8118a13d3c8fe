#pragma once
// A value between minValue and maxValue, set by a finger: a touch that goes down on the slider takes
// the value under it and follows it while it moves (only while interactable). The value maps across the
// slide area: the parent rect of the handle, else the parent rect of the fill, else the slider's own
// rect. Every change of value moves the fill and handle anchors (or the fill amount of a filled fill
// image) and runs the value-changed bindings and listeners.
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Binding.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEnums.h"
#include "engine/ui/UiRect.h"

namespace sky {

class RectTransform;

class Slider final : public Selectable, public IDragHandler {
  public:
    static void registerType();

    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    SliderDirection direction = SliderDirection::LeftToRight;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    /// A binding without an argument of its own passes the new value to a method that takes a float.
    std::vector<FloatEventBinding> onValueChanged;

    /// Within minValue..maxValue, rounded when wholeNumbers.
    float value() const;
    /// Sets the value (kept in range) and, when it changed, runs the bindings and listeners.
    void setValue(float v);
    /// Sets the value without running anything (scene files, restoring state).
    void setValueWithoutNotify(float v);
    /// The value as a fraction 0..1 of the range.
    float normalizedValue() const;
    void setNormalizedValue(float t);

    void addValueListener(std::function<void(float)> listener);
    void removeValueListeners();

    /// The value a finger at `screenPoint` (pixels) sets; none when the slider is not laid out.
    std::optional<float> valueAt(Vec2 screenPoint) const;
    /// Where a finger sets `v`: on the slide area's centre line; none when the slider is not laid out.
    std::optional<Vec2> screenPointFor(float v) const;
    /// The slide area in screen pixels.
    std::optional<UiRect> slideArea() const;

    /// Moves the fill and handle to the value (done on every change; the renderer may call it again
    /// when range fields were changed directly).
    void updateVisuals();

    void onPointerDown(const PointerEventData& event) override;
    void onDrag(const PointerEventData& event) override;
    bool usesDragThreshold() const override { return false; }
    void onEnable() override;
    void start() override;

  private:
    // Scene files may give the value before the range, so it is kept as given and read within range.
    void setValueFromFile(float v);
    float clampValue(float v) const;
    void followFinger(Vec2 screenPoint);
    int axis() const;
    bool reversed() const;

    float value_ = 0;
    std::vector<std::function<void(float)>> listeners_;
};

}  // namespace sky
