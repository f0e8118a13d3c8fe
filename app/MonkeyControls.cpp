/*
 * Collects the widgets a finger could press at this moment. Two passes, over the live selectables
 * and then over scene objects with pointer-down bindings, feed one filter that drops whatever is
 * hidden, off the screen or covered at its centre. The list holds plain pointers, so it has to be
 * filled again once objects may have been destroyed.
 */
#include "app/MonkeyControls.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Application.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiQueries.h"

namespace sky {
namespace {

bool onScreen(UiRect& rect) {
    const float left = std::max(rect.x, 0.0f);
    const float bottom = std::max(rect.y, 0.0f);
    const float right = std::min(rect.x + rect.width, float(Screen::width()));
    const float top = std::min(rect.y + rect.height, float(Screen::height()));
    // Under one pixel left in either direction counts as off the screen. A rect at x = -30 with
    // width 100 is clipped to x = 0, width 70.
    if (right - left < 1 || top - bottom < 1) return false;
    rect = {left, bottom, right - left, top - bottom};
    return true;
}

// A touch at the centre reaches the widget when the topmost target there is the widget or inside it.
bool reachable(const GameObject& widget, const UiRect& rect) {
    const GameObject* hit = UiQueries::hitAt(rect.center());
    return hit && (hit == &widget || hit->transform().isChildOf(widget.transform()));
}

void consider(const GameObject& object, const Slider* slider, std::vector<MonkeyControl>& out) {
    if (!UiQueries::isShown(object)) return;
    auto rect = UiQueries::screenRect(object);
    // Clipping runs before the hit test, so the centre tested is that of the visible part.
    if (!rect.value || !onScreen(*rect.value) || !reachable(object, *rect.value)) return;
    out.push_back({&object, *rect.value, slider});
}

}  // namespace

void findUsableControls(std::vector<MonkeyControl>& out) {
    out.clear();
    for (const Selectable* s : Selectable::live())
        if (s->isInteractable()) consider(s->gameObject(), dynamic_cast<const Slider*>(s), out);
    for (const auto& object : Runtime::objects()) {
        if (object->destroyRequested() || !object->activeInHierarchy()) continue;
        const EventTrigger* trigger = object->getComponent<EventTrigger>();
        if (trigger && trigger->enabled() && !trigger->pointerDown.empty()) consider(*object, nullptr, out);
    }
}

}  // namespace sky
