#pragma once
// The sliding showcase camera: it slides sideways within a fixed window while looking at a target.
// Left alone it drifts back and forth between the window's ends; a horizontal drag inside the touch
// area in the middle of the screen pushes it, and it stops at an end while the finger is down.
#include "engine/core/Core.h"
#include "engine/render/Rect.h"

namespace sky {

class SmoothMouseLook : public Behaviour {
  public:
    static void registerType();
    SmoothMouseLook();

    Ref<Transform> Look_At;
    /// Vertical offset of the position.
    float MoveY_new = 0;
    /// Horizontal offset of the position; follows moveX while inside the window.
    float MoveX_new = 0;
    /// Drift speed factor and direction.
    float scroleFactor = 0.1f;
    /// A tracked finger is down.
    bool isTouch = false;
    /// The starting local position.
    Vec3 originalPosition{0, 0, 0};
    Ref<Transform> myTransform;
    /// Touch area, screen pixels (origin bottom-left), measured when the behaviour is made.
    Rect recTpos;
    /// The enabled instance.
    static inline Ref<SmoothMouseLook> instance;
    /// Id of the tracked finger, −1 when none.
    float touchFingerId = -1;
    Vec2 lastTouch{0, 0};
    /// Horizontal offset before the window test.
    float moveX = 0;

    /// The window: the offset is taken while moveX + originalPosition.x lies strictly between these.
    static constexpr float kWindowLow = 282;
    static constexpr float kWindowHigh = 308;
    static constexpr float kDragMin = -10.2f;
    static constexpr float kDragMax = 15;

    /// `angle` modulo 360 (keeping its sign), then held within min..max.
    static float ClampAngle(float angle, float min, float max);

    void onEnable() override;
    void start() override;
    void update() override;
    /// Follows the fingers in the touch area; called at the start of every update.
    void retouching();

  private:
    bool inWindow() const;
    void stopTracking();
};

}  // namespace sky
