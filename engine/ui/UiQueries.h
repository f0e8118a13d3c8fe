#pragma once
// What the scenario runner (and tools) ask of the UI: where a widget is on the screen, whether it is
// shown, which widget a binding belongs to, what a label says, whether a control is interactable, and
// where a finger goes to drag a slider to a value. Nothing here changes the UI; taps and drags go
// through touch input so they take the same path as a finger.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Arg.h"
#include "engine/core/Math.h"
#include "engine/ui/UiRect.h"

namespace sky {

class GameObject;

/// An answer, or why there is none ("HUD/Pause is not shown").
template <class T>
struct UiResult {
    std::optional<T> value;
    std::string error;

    static UiResult of(T v) { return {std::move(v), {}}; }
    static UiResult fail(std::string why) { return {std::nullopt, std::move(why)}; }
};

/// Where a slider drag starts (the current value) and ends (the wanted one), screen pixels.
struct UiSliderDrag {
    Vec2 from{0, 0};
    Vec2 to{0, 0};
};

/// Which bindings a lookup by method name reads.
enum class UiBindingEvent { Click, PointerDown };

class UiQueries {
  public:
    /// Active in the hierarchy, under an enabled canvas through RectTransforms, and no graphic on it is
    /// disabled.
    static bool isShown(const GameObject& widget);
    /// The widget's rect in screen pixels (origin bottom-left, y up), shown or not.
    static UiResult<UiRect> screenRect(const GameObject& widget);
    /// The centre of a shown widget's rect, where a tap on it goes.
    static UiResult<Vec2> centreOf(const GameObject& widget);
    /// The object of the topmost shown raycast target under a screen point, or nullptr.
    static const GameObject* hitAt(Vec2 screenPoint);

    /// Every widget, shown or not, in creation order, with a binding of that event naming `method` (and,
    /// when `arg` is given, passing an equal argument): Button.onClick, or EventTrigger.pointerDown.
    static std::vector<const GameObject*> findBound(UiBindingEvent event, std::string_view method,
                                                    const Arg* arg = nullptr);
    /// The widget of `findBound` that is shown with its Button or EventTrigger enabled, as long as there
    /// is exactly one; otherwise why not (none, hidden ones, or the paths of the shown ones).
    static UiResult<const GameObject*> shownBound(UiBindingEvent event, std::string_view method,
                                                  const Arg* arg = nullptr);
    /// The shown button whose click binding names `method`.
    static UiResult<const GameObject*> boundButton(std::string_view method, const Arg* arg = nullptr) {
        return shownBound(UiBindingEvent::Click, method, arg);
    }
    /// The shown widget whose pointer-down binding names `method` (hold buttons, direction pads).
    static UiResult<const GameObject*> pointerDownWidget(std::string_view method) {
        return shownBound(UiBindingEvent::PointerDown, method);
    }
    /// Whether any widget whose click or pointer-down binding names `method` is shown; an error when no
    /// widget has such a binding at all, so a misspelt name never passes as hidden.
    static UiResult<bool> isBoundShown(std::string_view method);
    /// The interactable flag of the one shown widget whose click or pointer-down binding names `method`.
    static UiResult<bool> interactableBound(std::string_view method);

    /// The text of the Text on that object.
    static UiResult<std::string> text(const GameObject& object);
    /// The interactable flag of the Button, Slider or Toggle on that object.
    static UiResult<bool> interactable(const GameObject& widget);
    /// Where a finger sets a shown slider to `value` (within its range).
    static UiResult<Vec2> sliderPoint(const GameObject& slider, float value);
    /// A drag from the slider's current value to `value`.
    static UiResult<UiSliderDrag> sliderDrag(const GameObject& slider, float value);
};

}  // namespace sky
