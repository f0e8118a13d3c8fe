#pragma once
// An on/off switch: a tap over it flips isOn (while interactable), shows or hides its check graphic
// and runs the value-changed bindings and listeners.
#include <functional>
#include <vector>

#include "engine/ui/Binding.h"
#include "engine/ui/Selectable.h"

namespace sky {

class Toggle final : public Selectable, public IPointerClickHandler {
  public:
    static void registerType();

    /// Enabled while on, disabled while off.
    Ref<Graphic> graphic;
    /// A binding without an argument of its own passes the new state to a method that takes a bool.
    std::vector<BoolEventBinding> onValueChanged;

    bool isOn() const { return isOn_; }
    /// Sets the state and, when it changed, runs the bindings and listeners.
    void setIsOn(bool on);
    void setIsOnWithoutNotify(bool on);

    void addValueListener(std::function<void(bool)> listener);
    void removeValueListeners();

    void onPointerClick(const PointerEventData&) override;
    void onEnable() override;
    void start() override;

  private:
    void showGraphic();

    bool isOn_ = true;
    std::vector<std::function<void(bool)>> listeners_;
};

}  // namespace sky
