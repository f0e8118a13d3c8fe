#pragma once
// A push button: a tap that goes down and comes up over it runs its click bindings, then the listeners
// added by code. A button that is not interactable swallows the tap and does nothing.
#include <functional>
#include <vector>

#include "engine/ui/Binding.h"
#include "engine/ui/Selectable.h"

namespace sky {

class Button final : public Selectable, public IPointerClickHandler {
  public:
    static void registerType();

    std::vector<Binding> onClick;

    /// Runs after the bindings of every click (behaviours wiring their own button at start).
    void addClickListener(std::function<void()> listener);
    void removeClickListeners();

    /// What a tap does: bindings, then listeners; nothing when not interactable.
    void click();

    void onPointerClick(const PointerEventData&) override { click(); }

  private:
    std::vector<std::function<void()>> listeners_;
};

}  // namespace sky
