#pragma once
// What the scenario runner needs from the UI module: where a widget is on the screen and what it
// shows. The runner makes the gestures itself, through the scripted touch input, so a tap in a
// scenario goes through the same event system as a finger. Until the UI module plugs a driver into
// AppHooks, every step and condition that needs one fails as not runnable.
#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Arg.h"

namespace sky {

class GameObject;

/// An answer, or the reason there is none ("HUD/Pause is not shown").
template <class T>
struct UiAnswer {
    std::optional<T> value;
    std::string error;

    static UiAnswer of(T v) { return {std::move(v), {}}; }
    static UiAnswer fail(std::string why) { return {std::nullopt, std::move(why)}; }
};

/// Start and end of a slider drag, in screen pixels (origin bottom-left, y up).
struct UiDrag {
    glm::vec2 from{0.0f};
    glm::vec2 to{0.0f};
};

class UiDriver {
  public:
    virtual ~UiDriver() = default;

    /// Centre of a shown UI object, in screen pixels.
    virtual UiAnswer<glm::vec2> centreOf(const GameObject& widget) = 0;
    /// The shown button whose click binding names `method` (and takes `arg`, when given).
    virtual UiAnswer<const GameObject*> boundButton(std::string_view method, const Arg* arg) = 0;
    /// The shown widget whose pointer-down binding names `method`.
    virtual UiAnswer<const GameObject*> pointerDownWidget(std::string_view method) = 0;
    /// Where to put a finger on the slider's handle and where to let go so it reads `value`.
    virtual UiAnswer<UiDrag> sliderDrag(const GameObject& slider, float value) = 0;

    /// The text a Text widget shows.
    virtual UiAnswer<std::string> text(const GameObject& object) = 0;
    virtual UiAnswer<bool> interactable(const GameObject& widget) = 0;
    /// For the widget whose click or pointer-down binding names `method`.
    virtual UiAnswer<bool> interactableBound(std::string_view method) = 0;
    virtual UiAnswer<bool> shownBound(std::string_view method) = 0;
};

inline constexpr std::string_view kUiNotBuilt = "not runnable yet: the UI event system is not built";

}  // namespace sky
