#pragma once
// A flat picture in the world, facing along its object's −z (towards a camera behind it), `size`
// world units across, centred on the object.
#include <span>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace sky {

class SpriteRenderer : public Component {
  public:
    SpriteRenderer();
    ~SpriteRenderer() override;
    static void registerType();
    static std::span<SpriteRenderer* const> all();

    bool enabled() const { return enabled_; }
    void setEnabled(bool on) { enabled_ = on; }

    std::string sprite;  // picture path under the content folder
    Color color{1, 1, 1, 1};
    Vec2 size{1, 1};
    bool flipX = false;
    bool flipY = false;
    /// Sprites of higher order draw over lower ones.
    int sortingOrder = 0;

  private:
    bool enabled_ = true;
};

}  // namespace sky
