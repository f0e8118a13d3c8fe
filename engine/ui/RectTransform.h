#pragma once
// Where a UI object sits inside its parent's rect, as anchors, pivot, size and offset. It sits beside
// the object's Transform; the Transform's local scale (x, y) scales the rect about its pivot, with
// everything below it, while position and rotation play no part in the layout.
//
//   anchor box  = parent rect between anchorMin and anchorMax (fractions of the parent's size)
//   size        = anchor box size + sizeDelta
//   pivot point = the point of the anchor box at fraction `pivot`, moved by anchoredPosition
//   rect        = the rect of that size whose point at fraction `pivot` is the pivot point
#include <cstdint>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiRect.h"

namespace sky {

class Canvas;
class Transform;

class RectTransform final : public Component {
  public:
    RectTransform();
    ~RectTransform() override;
    static void registerType();

    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100, 100};
    Vec2 anchoredPosition{0, 0};

    /// The rect in canvas units from the canvas's bottom-left corner; none when the object is not under
    /// a canvas through RectTransforms.
    std::optional<UiRect> canvasRect() const;
    /// The rect in screen pixels, origin bottom-left, y up.
    std::optional<UiRect> screenRect() const;
    /// The canvas whose space this rect lays out in, or nullptr.
    const Canvas* canvas() const;

    /// The neighbours the layout goes through, looked up again only when the hierarchy has changed.
    struct Links {
        /// The RectTransform of the parent object.
        RectTransform* parentRect = nullptr;
        /// A Canvas on this object: it then covers the whole screen, whatever the fields say.
        Canvas* ownCanvas = nullptr;
        /// A Canvas on the parent object.
        Canvas* parentCanvas = nullptr;
    };
    const Links& links() const;
    RectTransform* parentRect() const { return links().parentRect; }
    Canvas* ownCanvas() const { return links().ownCanvas; }
    Canvas* parentCanvas() const { return links().parentCanvas; }
    /// The object's Transform, kept at hand for the hit test.
    const Transform& ownTransform() const;

  private:
    friend const UiPlacement* place(const RectTransform& rect);
    friend bool screenRectOf(const RectTransform& rect, UiRect& out, const Canvas*& canvas);

    mutable const Transform* transform_ = nullptr;
    mutable const Transform* linkedParent_ = nullptr;
    mutable std::uint64_t linkedGeneration_ = 0;
    mutable Links links_;
    // The place worked out in the current UiLayoutPass.
    mutable std::uint64_t placedInPass_ = 0;
    mutable UiPlacement placed_;
    mutable bool placedOk_ = false;
};

}  // namespace sky
