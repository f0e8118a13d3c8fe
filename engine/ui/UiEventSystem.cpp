/*
 * Keeps one slot per finger and drives it through begin, follow and end as the touches of the
 * frame come in. begin fixes which objects take the press and the drag, looking upwards from the
 * graphic hit; follow and end send later events to those objects wherever the finger goes. Enter
 * and exit events are separate and track what is under the finger now. Handlers can change the
 * scene while they run, so objects are held as Ref and looked up again after events, and liveness
 * is tested before each call.
 */
#include "engine/ui/UiEventSystem.h"

#include <exception>
#include <glm/geometric.hpp>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/TypeInfo.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"

namespace sky {
namespace {

bool live(const Behaviour& b) {
    return b.isActiveAndEnabled() && !b.destroyRequested();
}

// The liveness test needs a Behaviour and the event needs the handler interface, so the component
// is cast to each in turn. A null or non-Behaviour component gives nullptr.
template <class Handler>
Handler* liveHandler(Component* c) {
    auto* b = dynamic_cast<Behaviour*>(c);
    return b && live(*b) ? dynamic_cast<Handler*>(b) : nullptr;
}

template <class Handler>
bool hasHandler(const GameObject& object) {
    for (const auto& c : object.components())
        if (liveHandler<Handler>(c.get())) return true;
    return false;
}

/// The nearest object, from `start` up through its parents, with a live handler of that kind.
template <class Handler>
GameObject* handlerAbove(GameObject* start) {
    for (Transform* t = start ? &start->transform() : nullptr; t; t = t->parent())
        if (hasHandler<Handler>(t->gameObject())) return &t->gameObject();
    return nullptr;
}

void reportThrow(const GameObject& object, const char* event, const char* what) {
    Log::error("UI: " + object.path() + ": " + event + " handler threw" +
               (what ? std::string(": ") + what : ""));
}

/// Every live handler of that kind on `object`, in component order.
template <class Handler, class Call>
void deliver(GameObject* object, const char* event, Call call) {
    // Callers pass the press object unchecked; it is null when nothing took the press.
    if (!object) return;
    // By index: a handler may add components.
    for (std::size_t i = 0; i < object->components().size(); ++i) {
        // Tested just before the call, so a component disabled by an earlier handler of the same
        // event no longer receives it.
        Handler* h = liveHandler<Handler>(object->components()[i].get());
        if (!h) continue;
        try {
            // An exception is logged and the loop goes on, so one failing handler does not keep
            // the event from the others.
            call(*h);
        } catch (const std::exception& e) {
            reportThrow(*object, event, e.what());
        } catch (...) {
            reportThrow(*object, event, nullptr);
        }
    }
}

bool isSelfOrBelow(const GameObject& object, const GameObject& ancestor) {
    return &object == &ancestor || object.transform().isChildOf(ancestor.transform());
}

// Climbs from `a` until it meets an object that is `b` or has `b` below it. For two siblings that
// is their parent; for objects under different roots it is nullptr.
GameObject* commonAncestor(GameObject* a, GameObject* b) {
    if (!a || !b) return nullptr;
    for (Transform* t = &a->transform(); t; t = t->parent())
        if (isSelfOrBelow(*b, t->gameObject())) return &t->gameObject();
    return nullptr;
}

}  // namespace

UiEventSystem& UiEventSystem::instance() {
    static UiEventSystem system;
    return system;
}

void UiEventSystem::reset() {
    fingers_ = {};
}

int UiEventSystem::activeFingerCount() const {
    int n = 0;
    for (const Finger& f : fingers_) n += f.down ? 1 : 0;
    return n;
}

// Free slots are skipped because they hold the default id 0, which would otherwise match a real
// finger 0.
UiEventSystem::Finger* UiEventSystem::find(int fingerId) {
    for (Finger& f : fingers_)
        if (f.down && f.fingerId == fingerId) return &f;
    return nullptr;
}

// Clears a free slot but leaves `down` false; begin must follow at once, or the next call hands
// out the same slot.
UiEventSystem::Finger* UiEventSystem::allocate(int fingerId) {
    for (Finger& f : fingers_)
        if (!f.down) {
            f = Finger{};
            f.fingerId = fingerId;
            return &f;
        }
    return nullptr;  // Input tracks no more fingers than there are slots
}

Graphic* UiEventSystem::raycast(Vec2 screenPoint) const {
    const UiLayoutPass pass;
    Graphic* best = nullptr;
    const Canvas* bestCanvas = nullptr;
    for (Graphic* g : Graphic::live()) {
        // The live list may hold graphics deactivated while activation was suspended (loading).
        if (!g->raycastTarget || !g->enabled() || !g->gameObject().activeInHierarchy() ||
            g->destroyRequested())
            continue;
        const RectTransform* rect = g->rectTransform();
        UiRect screen;
        const Canvas* canvas = nullptr;
        // The order matters: `canvas` is null until screenRectOf has filled it in, so its liveness
        // is tested last.
        if (!rect || !screenRectOf(*rect, screen, canvas) || !screen.contains(screenPoint) || !live(*canvas))
            continue;
        if (!best || drawnAbove(g->gameObject(), *canvas, best->gameObject(), *bestCanvas)) {
            best = g;
            bestCanvas = canvas;
        }
    }
    return best;
}

GameObject* UiEventSystem::hitObject(Vec2 position) const {
    Graphic* g = raycast(position);
    return g ? &g->gameObject() : nullptr;
}

// False once the finger has slid off the widget, even though the press still belongs to it; true
// again when it slides back.
bool UiEventSystem::isPressing(const GameObject& widget) const {
    for (const Finger& f : fingers_) {
        if (!f.down || f.press.get() != &widget) continue;
        if (const GameObject* over = f.over.get(); over && isSelfOrBelow(*over, widget)) return true;
    }
    return false;
}

PointerEventData UiEventSystem::eventOf(const Finger& f, Vec2 delta) const {
    PointerEventData e;
    e.fingerId = f.fingerId;
    e.position = f.position;
    e.delta = delta;
    e.pressPosition = f.pressPosition;
    return e;
}

void UiEventSystem::beforeUpdate() {
    // Marks are cleared here and set for each touch handled below; a slot still unmarked at the
    // end has lost its touch.
    for (Finger& f : fingers_) f.seen = false;
    for (const Touch& t : Input::touches()) {
        Finger* f = find(t.fingerId);
        switch (t.phase) {
            case TouchPhase::Began:
                if (f) end(*f, true);  // the same id again without an end: the old gesture is over
                if ((f = allocate(t.fingerId))) begin(*f, t.position);
                break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                if (f)
                    follow(*f, t.position);
                else if ((f = allocate(t.fingerId)))
                    begin(*f, t.position);
                break;
            case TouchPhase::Ended:
                if (!f && (f = allocate(t.fingerId))) begin(*f, t.position);  // down and up within one frame
                if (f) {
                    // The final position may differ from the last one seen, so it can still start
                    // or move a drag, and thereby cost the press its click, before the gesture
                    // ends.
                    follow(*f, t.position);
                    end(*f, false);
                }
                break;
            case TouchPhase::Canceled:
                if (f) end(*f, true);
                break;
        }
        // Needed for a slot begun just now as well, or the sweep below would cancel it in the same
        // frame.
        if (f) f->seen = true;
    }
    // A finger that vanished from the input without ending (input reset) is taken away.
    for (Finger& f : fingers_)
        if (f.down && !f.seen) end(f, true);
}

void UiEventSystem::begin(Finger& f, Vec2 position) {
    f.down = true;
    f.pressPosition = f.position = f.lastDragPosition = position;
    setOver(f, hitObject(position));
    // Read back from the Ref, since the enter handlers have already run and may have changed the
    // scene.
    GameObject* over = f.over.get();
    // Press and drag are chosen only in this method, so a finger that goes down on nothing never
    // presses, clicks or drags; sliding onto a widget later gives it enter and exit events only.
    if (!over) return;

    const PointerEventData e = eventOf(f, {0, 0});
    // A down handler wins over a click handler, even one further up. If an object with only a down
    // handler sits inside a clickable parent, the inner object takes the press and the parent gets
    // no click, because end compares the two.
    GameObject* press = handlerAbove<IPointerDownHandler>(over);
    if (press)
        deliver<IPointerDownHandler>(press, "pointer down", [&](auto& h) { h.onPointerDown(e); });
    else
        press = handlerAbove<IPointerClickHandler>(over);
    f.press = press;
    f.eligibleForClick = true;

    // Looked up again: the down handlers may have changed what is live.
    GameObject* drag = handlerAbove<IDragHandler>(f.over.get());
    f.drag = drag;
    if (drag)
        for (const auto& c : drag->components())
            if (auto* h = liveHandler<IDragHandler>(c.get())) {
                // The first live drag handler in component order decides for the whole object. A
                // Slider answers false, so its drag starts with the first change of position.
                f.dragThreshold = h->usesDragThreshold();
                break;
            }
}

void UiEventSystem::follow(Finger& f, Vec2 position) {
    f.position = position;
    // Every frame, moved or not: the widgets may have moved under a still finger.
    setOver(f, hitObject(position));
    // lastDragPosition moves only when a drag event is sent, so travel below the threshold is not
    // lost. Pressed at x = 100, a finger at 103 sends nothing; at 106 the distance is 6 and the
    // first delta is 6, not 3.
    if (position == f.lastDragPosition) return;

    GameObject* drag = f.drag.get();
    if (!drag) return;
    if (!f.dragging) {
        if (f.dragThreshold && glm::distance(position, f.pressPosition) < kDragThreshold) return;
        f.dragging = true;
        // The drag event sent further down in the same call carries this same delta, so a handler
        // that adds up both counts it twice.
        const PointerEventData e = eventOf(f, position - f.lastDragPosition);
        deliver<IBeginDragHandler>(drag, "begin drag", [&](auto& h) { h.onBeginDrag(e); });
        // A drag that goes elsewhere than the press ends the press without a click.
        if (GameObject* press = f.press.get(); press != drag) {
            deliver<IPointerUpHandler>(press, "pointer up", [&](auto& h) { h.onPointerUp(e); });
            f.press.reset();
            f.eligibleForClick = false;
        }
        // The begin drag and pointer up handlers have run in between, so the target is fetched
        // again.
        if (!(drag = f.drag.get())) return;
    }
    const PointerEventData e = eventOf(f, position - f.lastDragPosition);
    // Stored before delivery, so the next delta starts from here whatever the handlers do.
    f.lastDragPosition = position;
    deliver<IDragHandler>(drag, "drag", [&](auto& h) { h.onDrag(e); });
}

// Sends pointer up, click, end drag and exit in that order. A cancelled gesture skips only the
// click, so widgets still get to leave their pressed and dragging states.
void UiEventSystem::end(Finger& f, bool canceled) {
    // What the finger lifts over is taken before anything reacts to the release.
    GameObject* over = canceled ? nullptr : hitObject(f.position);
    const PointerEventData e = eventOf(f, {0, 0});
    GameObject* press = f.press.get();
    deliver<IPointerUpHandler>(press, "pointer up", [&](auto& h) { h.onPointerUp(e); });
    // The click handler is looked up after pointer up has been delivered, so one disabled by that
    // event gets no click. Lifting over another child of the pressed object still counts, as the
    // search upwards ends at the same object.
    if (!canceled && f.eligibleForClick && press && handlerAbove<IPointerClickHandler>(over) == press)
        deliver<IPointerClickHandler>(press, "click", [&](auto& h) { h.onPointerClick(e); });
    if (f.dragging) deliver<IEndDragHandler>(f.drag.get(), "end drag", [&](auto& h) { h.onEndDrag(e); });
    // Exit events must go out while the slot still knows its finger and position; clearing it then
    // frees it for another touch.
    setOver(f, nullptr);
    f = Finger{};
}

void UiEventSystem::setOver(Finger& f, GameObject* now) {
    GameObject* old = f.over.get();
    if (old == now) return;
    const PointerEventData e = eventOf(f, {0, 0});
    // Objects that contain both the old and the new target hear nothing: moving from one child of
    // a button to another exits the first child and enters the second, while the button stays
    // entered. With no common ancestor both loops run up to the root.
    GameObject* common = commonAncestor(old, now);
    for (Transform* t = old ? &old->transform() : nullptr; t && &t->gameObject() != common; t = t->parent())
        deliver<IPointerExitHandler>(&t->gameObject(), "pointer exit", [&](auto& h) { h.onPointerExit(e); });
    // Switched between the two loops, so isPressing answers for the old target during exit
    // handlers and for the new one during enter handlers.
    f.over = now;
    for (Transform* t = now ? &now->transform() : nullptr; t && &t->gameObject() != common; t = t->parent())
        deliver<IPointerEnterHandler>(&t->gameObject(), "pointer enter",
                                      [&](auto& h) { h.onPointerEnter(e); });
}

}  // namespace sky
