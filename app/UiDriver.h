#pragma once
// What the scenario runner needs from the UI module: where a widget is on the screen and what it
// shows. The runner makes the gestures itself, through the scripted touch input, so a tap in a
// scenario goes through the same event system as a finger. The game's driver answers from the UI
// module's queries (UiQueryDriver); a runner without a driver says such steps are not runnable.
#include <string>
#include <string_view>

#include "engine/core/Arg.h"
#include "engine/ui/UiQueries.h"

namespace sky {

class GameObject;

class UiDriver {
  public:
    virtual ~UiDriver() = default;

    /// Centre of a shown UI object, in screen pixels.
    virtual UiResult<Vec2> centreOf(const GameObject& widget) = 0;
    /// The shown button whose click binding names `method` (and takes `arg`, when given).
    virtual UiResult<const GameObject*> boundButton(std::string_view method, const Arg* arg) = 0;
    /// The shown widget whose pointer-down binding names `method`.
    virtual UiResult<const GameObject*> pointerDownWidget(std::string_view method) = 0;
    /// Where to put a finger on the slider's handle and where to let go so it reads `value`.
    virtual UiResult<UiSliderDrag> sliderDrag(const GameObject& slider, float value) = 0;

    /// The text a Text widget shows.
    virtual UiResult<std::string> text(const GameObject& object) = 0;
    virtual UiResult<bool> interactable(const GameObject& widget) = 0;
    /// For the widget whose click or pointer-down binding names `method`.
    virtual UiResult<bool> interactableBound(std::string_view method) = 0;
    virtual UiResult<bool> shownBound(std::string_view method) = 0;
};

inline constexpr std::string_view kUiNotBuilt = "not runnable yet: the UI event system is not built";

}  // namespace sky
