#pragma once
// Bindings run by the raw touch events of a widget: a press (pointer down), its release (pointer up,
// delivered to the widget that took the press, wherever the finger is then), and the finger coming
// over or leaving it (enter, exit). Direction pads and hold buttons use it.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/Binding.h"
#include "engine/ui/PointerEvents.h"

namespace sky {

class EventTrigger final : public Behaviour,
                           public IPointerDownHandler,
                           public IPointerUpHandler,
                           public IPointerEnterHandler,
                           public IPointerExitHandler {
  public:
    static void registerType();

    std::vector<Binding> pointerDown;
    std::vector<Binding> pointerUp;
    std::vector<Binding> pointerEnter;
    std::vector<Binding> pointerExit;

    void onPointerDown(const PointerEventData&) override { runBindings(pointerDown, *this, "pointerDown"); }
    void onPointerUp(const PointerEventData&) override { runBindings(pointerUp, *this, "pointerUp"); }
    void onPointerEnter(const PointerEventData&) override {
        runBindings(pointerEnter, *this, "pointerEnter");
    }
    void onPointerExit(const PointerEventData&) override { runBindings(pointerExit, *this, "pointerExit"); }
};

}  // namespace sky
