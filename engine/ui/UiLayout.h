#pragma once
// The layout arithmetic shared by hit testing, queries and drawing: where a RectTransform lands in its
// canvas and on the screen, and which of two objects draws over the other.
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/ui/UiRect.h"

namespace sky {

class Canvas;
class GameObject;
class RectTransform;

/// An object's place: its rect in its own layout units (its children lay out inside it), and the map
/// from those units to canvas units (p × scale + origin), which carries the local scales above it.
struct UiPlacement {
    UiRect rect;
    Vec2 origin{0, 0};
    Vec2 scale{1, 1};
    const Canvas* canvas = nullptr;
    /// The canvas's pixels per unit.
    float pixels = 1;

    /// The rect in canvas units.
    UiRect inCanvas() const;
    /// The rect in screen pixels, origin bottom-left, y up.
    UiRect onScreen() const;
};

/// The canvas's own place: the whole screen.
UiPlacement placeCanvas(const Canvas& canvas);
/// A child's place from its parent's.
void placeChild(const UiPlacement& parent, const RectTransform& child, UiPlacement& out);
/// Through the parents up to the canvas; nullptr when there is no canvas up the chain. The place is
/// kept in `rect` and good until `rect` is placed again.
const UiPlacement* place(const RectTransform& rect);

/// The screen rect and canvas of `rect`, like place(), but without keeping its own place: the hit
/// test asks this of every widget and keeps only the places of their parents.
bool screenRectOf(const RectTransform& rect, UiRect& out, const Canvas*& canvas);

/// While one is alive, each RectTransform is placed once and its place reused: for a hit test, which
/// places every widget and must not be changed under (no behaviour code runs inside one).
class UiLayoutPass {
  public:
    UiLayoutPass();
    ~UiLayoutPass();
    UiLayoutPass(const UiLayoutPass&) = delete;
    UiLayoutPass& operator=(const UiLayoutPass&) = delete;
    /// The pass under way, 0 when none.
    static std::uint64_t current();
};

/// Whether `a` comes before `b` in hierarchy order (parents before children, siblings in order, roots
/// in creation order), so `b` draws over `a`.
bool drawnBefore(const GameObject& a, const GameObject& b);
/// Whether the widget on `a` draws over the one on `b`: higher canvas sort order, then later in the
/// hierarchy.
bool drawnAbove(const GameObject& a, const Canvas& canvasA, const GameObject& b, const Canvas& canvasB);

/// Made or removed a RectTransform or Canvas: cached neighbour links must be looked up again.
void noteUiStructureChange();
namespace detail {
extern std::uint64_t gUiStructureGeneration;
}
/// Read once per widget in a hit test, hence inline.
inline std::uint64_t uiStructureGeneration() {
    return detail::gUiStructureGeneration;
}

}  // namespace sky
