#pragma once
// Base of the widgets a player works (Button, Slider, Toggle): the interactable switch, and the tint its
// graphic takes while normal, pressed or not interactable. A selectable takes the pointer down and up
// of the touches that hit it or its children, so a press below it never reaches a handler above it.
#include <span>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"

namespace sky {

class TypeInfo;

class Selectable : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
  public:
    ~Selectable() override;
    /// Selectables enabled on active objects, in no particular order.
    static std::span<Selectable* const> live();

    /// False: touches still stop here, but do nothing.
    bool interactable = true;
    /// The graphic tinted by state; none means the graphic on this object.
    Ref<Graphic> targetGraphic;
    Color normalColor{1, 1, 1, 1};
    Color pressedColor{0.784f, 0.784f, 0.784f, 1};
    Color disabledColor{0.784f, 0.784f, 0.784f, 0.5f};

    /// Interactable, enabled and on an active object.
    bool isInteractable() const;
    /// A finger that went down on this widget is still over it (and it is interactable).
    bool isPressed() const;
    /// The tint of the current state, which the renderer multiplies the target graphic's colour by.
    Color currentTint() const;
    /// `targetGraphic`, or the graphic on this object; nullptr when neither.
    Graphic* tintedGraphic() const;

    void onPointerDown(const PointerEventData&) override {}
    void onPointerUp(const PointerEventData&) override {}
    void onEnable() override;
    void onDisable() override;

  protected:
    Selectable() = default;
    /// Registers the fields every selectable has.
    static void addSelectableFields(TypeInfo& type);
};

}  // namespace sky
