#pragma once
// Turns this frame's touches into widget events, at the start of the update phase (before any
// behaviour's update). Each finger is its own gesture: what it went down on takes its pointer down and
// up, its click and its drag, however the other fingers move. PointerEvents.h says who gets what.
// Add it with Runtime::addService(&UiEventSystem::instance()) after the input service.
#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Runtime.h"
#include "engine/input/Touch.h"

namespace sky {

class Graphic;
struct PointerEventData;

class UiEventSystem final : public FrameService {
  public:
    static UiEventSystem& instance();

    void beforeUpdate() override;
    /// Forgets every gesture under way, without events (application start).
    void reset();

    /// The topmost raycast-target graphic that is shown under a screen point (pixels, y up), or nullptr:
    /// highest canvas sort order first, then the one later in the hierarchy.
    Graphic* raycast(Vec2 screenPoint) const;
    /// A finger that went down on `widget` is over it, or over something below it, now.
    bool isPressing(const GameObject& widget) const;
    /// Fingers with a gesture under way.
    int activeFingerCount() const;

    /// How far (pixels) a finger moves from where it went down before a drag begins.
    static constexpr float kDragThreshold = 5.0f;

  private:
    struct Finger {
        bool down = false;
        bool seen = false;
        int fingerId = 0;
        Vec2 pressPosition{0, 0};
        Vec2 position{0, 0};
        Vec2 lastDragPosition{0, 0};
        Ref<GameObject> over;
        Ref<GameObject> press;
        Ref<GameObject> drag;
        bool dragging = false;
        bool dragThreshold = true;
        bool eligibleForClick = false;
    };

    UiEventSystem() = default;
    Finger* find(int fingerId);
    Finger* allocate(int fingerId);
    void begin(Finger& f, Vec2 position);
    void follow(Finger& f, Vec2 position);
    void end(Finger& f, bool canceled);
    void setOver(Finger& f, GameObject* now);
    GameObject* hitObject(Vec2 position) const;
    PointerEventData eventOf(const Finger& f, Vec2 delta) const;

    std::array<Finger, kMaxTouches> fingers_{};
};

}  // namespace sky
