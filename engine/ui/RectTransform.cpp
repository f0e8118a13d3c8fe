/*
 * Answers where a UI object lies, in canvas units or in screen pixels, by asking place() for its
 * placement. The layout walks from object to object through links(), which remembers the canvas on
 * this object and the rect and canvas on its parent. Creating or destroying a RectTransform notes
 * a structure change, so remembered pointers are looked up again before they are used.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiLayout.h"

namespace sky {

RectTransform::RectTransform() {
    noteUiStructureChange();
}
RectTransform::~RectTransform() {
    noteUiStructureChange();
}

void RectTransform::registerType() {
    TypeRegistry::add<RectTransform>("RectTransform")
        .field("anchorMin", &RectTransform::anchorMin)
        .field("anchorMax", &RectTransform::anchorMax)
        .field("pivot", &RectTransform::pivot)
        .field("sizeDelta", &RectTransform::sizeDelta)
        .field("anchoredPosition", &RectTransform::anchoredPosition);
}

const Transform& RectTransform::ownTransform() const {
    if (!transform_) transform_ = &transform();
    return *transform_;
}

const RectTransform::Links& RectTransform::links() const {
    const Transform* parent = ownTransform().parent();
    // Both tests are needed: the parent pointer shows that this object has moved, the generation
    // that a RectTransform or Canvas was created or destroyed elsewhere.
    if (parent == linkedParent_ && linkedGeneration_ == uiStructureGeneration()) return links_;
    linkedParent_ = parent;
    linkedGeneration_ = uiStructureGeneration();
    links_.ownCanvas = gameObject().getComponent<Canvas>();
    // A root object has no parent, so both parent links are then nullptr.
    links_.parentRect = parent ? parent->gameObject().getComponent<RectTransform>() : nullptr;
    links_.parentCanvas = parent ? parent->gameObject().getComponent<Canvas>() : nullptr;
    return links_;
}

std::optional<UiRect> RectTransform::canvasRect() const {
    // A null placement means the object could not be placed, and the caller gets an empty result.
    const UiPlacement* p = place(*this);
    if (!p) return std::nullopt;
    return p->inCanvas();
}

std::optional<UiRect> RectTransform::screenRect() const {
    const UiPlacement* p = place(*this);
    if (!p) return std::nullopt;
    return p->onScreen();
}

const Canvas* RectTransform::canvas() const {
    const UiPlacement* p = place(*this);
    return p ? p->canvas : nullptr;
}

}  // namespace sky
