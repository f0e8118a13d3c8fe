/*
 * Rebuilds the flat list of shown graphics from the live UI objects. build() first settles slider
 * visuals and tints, because each item copies its final colour, then sorts the enabled canvases
 * and walks each one. walk() places every child from its parent's placement and passes rotation
 * and clip down, while emit() adds the items of one object.
 */
#include "engine/ui/UiDrawList.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiLayout.h"

namespace sky {
namespace {

Color times(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// Where a clip applies, what is drawn; an empty overlap stays a clip that lets nothing through.
struct Clip {
    bool on = false;
    UiRect rect;
};

// With no overlap the size is clamped to zero: spans 0 to 100 and 150 to 200 give x0 = 150, x1 =
// 100 and width 0, not -50.
UiRect overlap(const UiRect& a, const UiRect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

void emit(const GameObject& object, const UiPlacement& place, const Clip& clip,
          std::vector<UiDrawItem>& out) {
    const UiRect rect = place.onScreen();
    for (const auto& c : object.components()) {
        auto* g = dynamic_cast<const Graphic*>(c.get());
        if (!g || !g->isActiveAndEnabled() || g->destroyRequested()) continue;
        out.push_back({g, place.canvas, rect, times(g->color, g->tint()), 0, clip.on, clip.rect});
    }
}

void walk(const GameObject& object, const UiPlacement& place, float rotation, Clip clip,
          std::vector<UiDrawItem>& out) {
    const std::size_t first = out.size();
    emit(object, place, clip, out);
    // emit() leaves rotation at 0, so only the items this object just added are filled in.
    for (std::size_t i = first; i < out.size(); ++i) out[i].rotation = rotation;
    if (const RectMask* mask = object.getComponent<RectMask>(); mask && mask->isActiveAndEnabled()) {
        const UiRect own = place.onScreen();
        // Done after emit(), so a mask clips its descendants but not its own graphics. `clip` is a
        // copy, so siblings keep theirs.
        clip.rect = clip.on ? overlap(clip.rect, own) : own;
        clip.on = true;
    }
    for (const Transform* child : object.transform().children()) {
        const GameObject& c = child->gameObject();
        if (!c.activeInHierarchy() || c.getComponent<Canvas>()) continue;  // a canvas draws its own
        const RectTransform* rect = c.getComponent<RectTransform>();
        // Without a RectTransform the child's whole subtree is left out.
        if (!rect) continue;
        UiPlacement placed;
        placeChild(place, *rect, placed);
        // Angles add up going down: 30 on the parent and 15 here draw at 45.
        walk(c, placed, rotation + c.transform().localEulerAngles().z, clip, out);
    }
}

}  // namespace

void UiDrawList::build(std::vector<UiDrawItem>& out) {
    out.clear();
    // White first, so a graphic no longer targeted by a live selectable loses its old tint.
    for (Graphic* g : Graphic::live()) g->setTint({1, 1, 1, 1});
    for (Selectable* s : Selectable::live()) {
        if (auto* slider = dynamic_cast<Slider*>(s)) slider->updateVisuals();
        if (Graphic* g = s->tintedGraphic()) g->setTint(s->currentTint());
    }

    static std::vector<const Canvas*> canvases = [] {
        std::vector<const Canvas*> v;
        v.reserve(64);
        return v;
    }();
    canvases.clear();
    for (const Canvas* c : Canvas::live())
        if (c->isActiveAndEnabled() && !c->destroyRequested()) canvases.push_back(c);
    std::sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortOrder != b->sortOrder) return a->sortOrder < b->sortOrder;
        return drawnBefore(a->gameObject(), b->gameObject());
    });
    for (const Canvas* c : canvases) walk(c->gameObject(), placeCanvas(*c), 0, Clip{}, out);
}

}  // namespace sky
