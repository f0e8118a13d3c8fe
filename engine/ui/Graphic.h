#pragma once
// Base of the UI's visible widgets (Image, Text): a colour, whether touches hit it, and its rect. Only
// graphics are hit by touches; what a hit does is up to the handlers on its object and its parents.
#include <cstdint>
#include <span>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace sky {

class RectTransform;
class TypeInfo;

class Graphic : public Behaviour {
  public:
    ~Graphic() override;
    /// Graphics enabled on active objects, in no particular order.
    static std::span<Graphic* const> live();

    Color color{1, 1, 1, 1};
    /// Touches stop at this graphic (and go to the handlers of its object and parents).
    bool raycastTarget = true;

    /// The RectTransform of this object, or nullptr.
    RectTransform* rectTransform() const;

    void onEnable() override;
    void onDisable() override;

    /// The colour a selectable (button, slider, toggle) currently tints this graphic with; white when
    /// none. Set while the draw list is built.
    Color tint() const { return tint_; }
    void setTint(Color c) { tint_ = c; }

  protected:
    Graphic() = default;
    /// Registers the fields every graphic has ("color", "raycastTarget").
    static void addGraphicFields(TypeInfo& type);

  private:
    mutable RectTransform* rect_ = nullptr;
    mutable std::uint64_t rectGeneration_ = 0;
    Color tint_{1, 1, 1, 1};
};

}  // namespace sky
