/*
 * Derives the state of a widget from its switch, its object and the current touches, and picks the
 * tint for it. Nothing is stored: isPressed and currentTint ask again at each call, so a widget
 * disabled under a finger stops counting as pressed at once.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiLiveList.h"

namespace sky {

Selectable::~Selectable() {
    UiLiveList<Selectable>::remove(this);
}

std::span<Selectable* const> Selectable::live() {
    return UiLiveList<Selectable>::all();
}

void Selectable::addSelectableFields(TypeInfo& type) {
    type.field("interactable", &Selectable::interactable)
        .field("targetGraphic", &Selectable::targetGraphic)
        .field("normalColor", &Selectable::normalColor)
        .field("pressedColor", &Selectable::pressedColor)
        .field("disabledColor", &Selectable::disabledColor);
}

bool Selectable::isInteractable() const {
    // A widget already marked for destruction stops reacting, even while it is still enabled.
    return interactable && isActiveAndEnabled() && !destroyRequested();
}

bool Selectable::isPressed() const {
    return isInteractable() && UiEventSystem::instance().isPressing(gameObject());
}

Color Selectable::currentTint() const {
    // Tested first, since isPressed is also false for a widget that is not interactable and would
    // lead to the normal colour.
    if (!isInteractable()) return disabledColor;
    return isPressed() ? pressedColor : normalColor;
}

Graphic* Selectable::tintedGraphic() const {
    // A target that is unset or gone falls back to the graphic on this object.
    if (Graphic* g = targetGraphic.get()) return g;
    return gameObject().getComponent<Graphic>();
}

void Selectable::onEnable() {
    UiLiveList<Selectable>::add(this);
}
void Selectable::onDisable() {
    UiLiveList<Selectable>::remove(this);
}

}  // namespace sky
