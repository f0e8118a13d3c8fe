#pragma once
// The touch events of the UI, and the interfaces a behaviour implements to receive them:
//
//   class MainCameraSwipe : public Behaviour, public IBeginDragHandler, public IDragHandler,
//                           public IEndDragHandler { ... };
//
// A touch hits the topmost raycast-target graphic; each event then goes to the nearest object, from
// the hit one up through its parents, that has an enabled handler of that event on an active object,
// and to every such handler on that object. Pointer up goes where pointer down went; a click needs the
// release over the object that took the press; a drag goes to the object found at the press, and
// begins once the finger has moved kDragThreshold pixels. Enter and exit go to every object between
// the old and the new hit and their nearest common parent.
#include "engine/core/Math.h"

namespace sky {

struct PointerEventData {
    int fingerId = 0;
    /// Where the finger is, screen pixels, origin bottom-left, y up.
    Vec2 position{0, 0};
    /// Movement since the previous event of this gesture (for drags: since the previous drag event, or
    /// since the press for the first), so the deltas of a drag add up to its whole movement.
    Vec2 delta{0, 0};
    /// Where the finger went down.
    Vec2 pressPosition{0, 0};
};

class IPointerDownHandler {
  public:
    virtual ~IPointerDownHandler() = default;
    virtual void onPointerDown(const PointerEventData& event) = 0;
};

class IPointerUpHandler {
  public:
    virtual ~IPointerUpHandler() = default;
    virtual void onPointerUp(const PointerEventData& event) = 0;
};

class IPointerClickHandler {
  public:
    virtual ~IPointerClickHandler() = default;
    virtual void onPointerClick(const PointerEventData& event) = 0;
};

class IPointerEnterHandler {
  public:
    virtual ~IPointerEnterHandler() = default;
    virtual void onPointerEnter(const PointerEventData& event) = 0;
};

class IPointerExitHandler {
  public:
    virtual ~IPointerExitHandler() = default;
    virtual void onPointerExit(const PointerEventData& event) = 0;
};

class IBeginDragHandler {
  public:
    virtual ~IBeginDragHandler() = default;
    virtual void onBeginDrag(const PointerEventData& event) = 0;
};

/// The object whose handler this is becomes the drag target of a press below it.
class IDragHandler {
  public:
    virtual ~IDragHandler() = default;
    virtual void onDrag(const PointerEventData& event) = 0;
    /// False for handlers that follow the finger from its first movement (sliders).
    virtual bool usesDragThreshold() const { return true; }
};

class IEndDragHandler {
  public:
    virtual ~IEndDragHandler() = default;
    virtual void onEndDrag(const PointerEventData& event) = 0;
};

}  // namespace sky
