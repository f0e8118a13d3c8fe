/*
 * Keeps the list of enabled graphics behind live() and finds the RectTransform beside a graphic.
 * Derived widgets add the shared fields to their own type through addGraphicFields.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiLiveList.h"

namespace sky {

Graphic::~Graphic() {
    UiLiveList<Graphic>::remove(this);
}

std::span<Graphic* const> Graphic::live() {
    return UiLiveList<Graphic>::all();
}

void Graphic::addGraphicFields(TypeInfo& type) {
    type.field("color", &Graphic::color).field("raycastTarget", &Graphic::raycastTarget);
}

RectTransform* Graphic::rectTransform() const {
    // A missing RectTransform is remembered too, as nullptr. Creating or destroying one notes a
    // structure change, which makes this look it up again.
    if (rectGeneration_ != uiStructureGeneration()) {
        rect_ = gameObject().getComponent<RectTransform>();
        rectGeneration_ = uiStructureGeneration();
    }
    return rect_;
}

void Graphic::onEnable() {
    UiLiveList<Graphic>::add(this);
}
void Graphic::onDisable() {
    UiLiveList<Graphic>::remove(this);
}

}  // namespace sky
