/*
 * Answers questions about the UI with either a value or a worded reason why there is none. Lookups
 * by method name scan the runtime's objects for Button and EventTrigger bindings, then narrow the
 * matches to the widgets that isShown() accepts. Position queries rely on the geometry of
 * RectTransform and Slider instead. The larger queries are built from the smaller ones and hand
 * their error text on, so what sliderDrag() reports may have been worded by sliderPoint().
 */
#include "engine/ui/UiQueries.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiLayout.h"

namespace sky {
namespace {

// A null arg matches a binding whatever argument it passes.
bool names(const std::vector<Binding>& bindings, std::string_view method, const Arg* arg) {
    for (const Binding& b : bindings)
        if (b.method == method && (!arg || sameArg(b.arg, *arg))) return true;
    return false;
}

/// The Button or EventTrigger on `object` holding such a binding, or nullptr.
const Behaviour* boundComponent(const GameObject& object, UiBindingEvent event, std::string_view method,
                                const Arg* arg) {
    for (const auto& c : object.components()) {
        // A component waiting to be destroyed is still in the list, so it has to be passed over
        // here.
        if (c->destroyRequested()) continue;
        if (event == UiBindingEvent::Click) {
            if (auto* button = dynamic_cast<const Button*>(c.get());
                button && names(button->onClick, method, arg))
                return button;
        } else if (auto* trigger = dynamic_cast<const EventTrigger*>(c.get());
                   trigger && names(trigger->pointerDown, method, arg)) {
            return trigger;
        }
    }
    return nullptr;
}

// Returns a noun phrase for callers to put into a sentence: method "Fire" with the integer 3
// gives: a click binding to "Fire" with 3. An argument of kind None adds nothing, so it reads the
// same as no argument.
std::string describeBinding(UiBindingEvent event, std::string_view method, const Arg* arg) {
    std::string text =
        event == UiBindingEvent::Click ? "a click binding to \"" : "a pointer-down binding to \"";
    text += std::string(method) + "\"";
    if (arg) {
        switch (arg->kind) {
            case ArgKind::None:
                break;
            case ArgKind::Int:
                text += fmt::format(" with {}", arg->i);
                break;
            case ArgKind::Float:
                text += fmt::format(" with {}", arg->f);
                break;
            case ArgKind::Bool:
                text += arg->b ? " with true" : " with false";
                break;
            case ArgKind::Text:
                text += " with \"" + arg->s + "\"";
                break;
        }
    }
    return text;
}

std::string pathList(const std::vector<const GameObject*>& objects) {
    std::string out;
    for (const GameObject* o : objects) out += (out.empty() ? "" : ", ") + o->path();
    return out;
}

// isShown() looks at the enabled flag of Graphics and of the canvas, so the flag of the component
// holding the binding is tested here.
bool boundAndShown(const GameObject& object, UiBindingEvent event, std::string_view method, const Arg* arg) {
    const Behaviour* c = boundComponent(object, event, method, arg);
    return c && c->enabled() && UiQueries::isShown(object);
}

/// Shown widgets bound by click or pointer down to `method`, and whether any widget is bound at all.
std::vector<const GameObject*> shownEitherWay(std::string_view method, bool& anyBound) {
    std::vector<const GameObject*> shown;
    anyBound = false;
    for (UiBindingEvent event : {UiBindingEvent::Click, UiBindingEvent::PointerDown})
        for (const GameObject* o : UiQueries::findBound(event, method)) {
            // Set before the shown test, so callers can tell a name that nothing is bound to from
            // one whose widgets are all hidden.
            anyBound = true;
            // A widget bound to the method by both events turns up in both rounds; the search
            // keeps it from being counted as two.
            if (boundAndShown(*o, event, method, nullptr) &&
                std::find(shown.begin(), shown.end(), o) == shown.end())
                shown.push_back(o);
        }
    return shown;
}

std::string notBound(std::string_view method) {
    return "no widget has a click or pointer-down binding to \"" + std::string(method) + "\"";
}

}  // namespace

bool UiQueries::isShown(const GameObject& widget) {
    if (!widget.activeInHierarchy()) return false;
    const RectTransform* rect = widget.getComponent<RectTransform>();
    const UiPlacement* p = rect ? place(*rect) : nullptr;
    // A place that exists has its canvas set, because placeCanvas() fills it in and children copy
    // it, so only p needs a null check.
    if (!p || !p->canvas->isActiveAndEnabled()) return false;
    // One disabled Graphic hides the widget. An object without a Graphic passes, and a Graphic
    // about to be destroyed is ignored.
    for (const auto& c : widget.components())
        if (auto* g = dynamic_cast<const Graphic*>(c.get()); g && !g->destroyRequested() && !g->enabled())
            return false;
    return true;
}

UiResult<UiRect> UiQueries::screenRect(const GameObject& widget) {
    const RectTransform* rect = widget.getComponent<RectTransform>();
    if (!rect) return UiResult<UiRect>::fail(widget.path() + " has no RectTransform");
    std::optional<UiRect> r = rect->screenRect();
    if (!r) return UiResult<UiRect>::fail(widget.path() + " is not under a Canvas through RectTransforms");
    return UiResult<UiRect>::of(*r);
}

// The rect is asked for first, so a widget outside a canvas gets that more exact error rather than
// "is not shown". A rect at 10, 20 sized 100 by 40 gives 60, 40.
UiResult<Vec2> UiQueries::centreOf(const GameObject& widget) {
    UiResult<UiRect> r = screenRect(widget);
    if (!r.value) return UiResult<Vec2>::fail(r.error);
    if (!isShown(widget)) return UiResult<Vec2>::fail(widget.path() + " is not shown");
    return UiResult<Vec2>::of(r.value->center());
}

const GameObject* UiQueries::hitAt(Vec2 screenPoint) {
    const Graphic* g = UiEventSystem::instance().raycast(screenPoint);
    return g ? &g->gameObject() : nullptr;
}

std::vector<const GameObject*> UiQueries::findBound(UiBindingEvent event, std::string_view method,
                                                    const Arg* arg) {
    std::vector<const GameObject*> found;
    // Scans all objects on each call and keeps the runtime's order. Objects marked for destruction
    // are left out, while inactive ones stay in so that callers can report them as hidden.
    for (const auto& object : Runtime::objects())
        if (!object->destroyRequested() && boundComponent(*object, event, method, arg))
            found.push_back(object.get());
    return found;
}

UiResult<const GameObject*> UiQueries::shownBound(UiBindingEvent event, std::string_view method,
                                                  const Arg* arg) {
    using Result = UiResult<const GameObject*>;
    const std::vector<const GameObject*> all = findBound(event, method, arg);
    const std::string what = describeBinding(event, method, arg);
    if (all.empty()) return Result::fail("no widget has " + what);
    std::vector<const GameObject*> shown;
    for (const GameObject* o : all)
        if (boundAndShown(*o, event, method, arg)) shown.push_back(o);
    // The paths listed as hidden also include widgets that are visible but whose Button or
    // EventTrigger is disabled.
    if (shown.empty())
        return Result::fail("no shown widget has " + what + " (hidden: " + pathList(all) + ")");
    // Several matches are an error rather than a pick of the first, so the caller never acts on an
    // arbitrary widget.
    if (shown.size() > 1)
        return Result::fail(std::to_string(shown.size()) + " shown widgets have " + what + ": " +
                            pathList(shown));
    return Result::of(shown.front());
}

UiResult<bool> UiQueries::isBoundShown(std::string_view method) {
    bool anyBound = false;
    const std::vector<const GameObject*> shown = shownEitherWay(method, anyBound);
    if (!anyBound) return UiResult<bool>::fail(notBound(method));
    // False here means that bindings exist but none of their widgets is shown.
    return UiResult<bool>::of(!shown.empty());
}

UiResult<bool> UiQueries::interactableBound(std::string_view method) {
    bool anyBound = false;
    const std::vector<const GameObject*> shown = shownEitherWay(method, anyBound);
    if (!anyBound) return UiResult<bool>::fail(notBound(method));
    if (shown.empty())
        return UiResult<bool>::fail("no widget with a click or pointer-down binding to \"" +
                                    std::string(method) + "\" is shown");
    if (shown.size() > 1)
        return UiResult<bool>::fail(std::to_string(shown.size()) + " shown widgets are bound to \"" +
                                    std::string(method) + "\": " + pathList(shown));
    // This can still fail: a widget bound only through an EventTrigger may have no Selectable to
    // read the flag from.
    return interactable(*shown.front());
}

UiResult<std::string> UiQueries::text(const GameObject& object) {
    const Text* t = object.getComponent<Text>();
    if (!t) return UiResult<std::string>::fail(object.path() + " has no Text");
    return UiResult<std::string>::of(t->text);
}

UiResult<bool> UiQueries::interactable(const GameObject& widget) {
    const Selectable* s = widget.getComponent<Selectable>();
    if (!s) return UiResult<bool>::fail(widget.path() + " has no Button, Slider or Toggle");
    return UiResult<bool>::of(s->interactable);
}

UiResult<Vec2> UiQueries::sliderPoint(const GameObject& widget, float value) {
    using Result = UiResult<Vec2>;
    const Slider* slider = widget.getComponent<Slider>();
    if (!slider) return Result::fail(widget.path() + " has no Slider");
    if (!isShown(widget)) return Result::fail(widget.path() + " is not shown");
    // The slider's limits may be given in reverse, so 10 and 0 are treated as the range 0..10.
    const float lo = std::min(slider->minValue, slider->maxValue);
    const float hi = std::max(slider->minValue, slider->maxValue);
    // Written as a negated range test so that NaN, for which both comparisons are false, is
    // refused as well.
    if (!(value >= lo && value <= hi))
        return Result::fail(fmt::format("{}: value {} is outside {}..{}", widget.path(), value, lo, hi));
    std::optional<Vec2> point = slider->screenPointFor(value);
    if (!point) return Result::fail(widget.path() + " is not under a Canvas through RectTransforms");
    return Result::of(*point);
}

UiResult<UiSliderDrag> UiQueries::sliderDrag(const GameObject& widget, float value) {
    // The target is checked before the current value, so a wanted value out of range is the first
    // error reported. Success also proves that the widget has a Slider, which is why the pointer
    // below is used without a check.
    UiResult<Vec2> to = sliderPoint(widget, value);
    if (!to.value) return UiResult<UiSliderDrag>::fail(to.error);
    const Slider* slider = widget.getComponent<Slider>();
    UiResult<Vec2> from = sliderPoint(widget, slider->value());
    if (!from.value) return UiResult<UiSliderDrag>::fail(from.error);
    // The far edges of a rect are outside it, so a slider at its end is pressed a pixel inside; the
    // drag then takes it to the exact value.
    if (std::optional<UiRect> area = slider->slideArea()) {
        // The inset is at most half the size, so the bounds cannot cross. An area from 100 to 300
        // allows 101..299, while one from 100 to 101 leaves the single point 100.5.
        const Vec2 lo = area->min() + Vec2(std::min(1.0f, area->width / 2), std::min(1.0f, area->height / 2));
        const Vec2 hi = area->max() - Vec2(std::min(1.0f, area->width / 2), std::min(1.0f, area->height / 2));
        from.value = glm::clamp(*from.value, lo, hi);
    }
    return UiResult<UiSliderDrag>::of({*from.value, *to.value});
}

}  // namespace sky
