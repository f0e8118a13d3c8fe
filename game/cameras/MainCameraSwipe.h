#pragma once
// The menus' showcase rig: the object named "Camera Rotation Point" turns slowly by itself and can be
// turned by dragging a finger over this behaviour's object; it eases towards the wanted rotation.
#include "engine/core/Core.h"
#include "engine/ui/PointerEvents.h"

namespace sky {

class MainCameraSwipe : public Behaviour,
                        public IBeginDragHandler,
                        public IDragHandler,
                        public IEndDragHandler {
  public:
    static void registerType();

    /// Turning speed while nobody drags, degrees per second.
    float _defaultRotationSpeed = 0;
    /// Degrees per pixel of drag per second of frame time.
    float _draggedRotationSpeed = 0;
    /// Easing rate of the rotation point, per second.
    float _rotationSmoothingFactor = 0;
    /// Limits of the turn about the vertical axis and of the tilt, degrees.
    float _minYRotation = 0;
    float _maxYRoation = 0;
    float _minXRotation = 0;
    float _maxXRotation = 0;
    /// Found by name before the first frame.
    Ref<Transform> _cameraRotationPoint;
    /// Latest wanted rotation.
    Quat _localRoation{1, 0, 0, 0};
    /// Wanted turn about the vertical axis and wanted tilt, degrees.
    float _x = 0;
    float _y = 0;
    bool _draggingStatus = false;

    /// Brought back by one turn beyond ±360, then held within the limits (the lower one wins when
    /// they cross).
    static float clampRotation(float _currentAngle, float _minValue, float _maxValue);

    void start() override;
    void update() override;

    void OnBeginDrag(const PointerEventData& event);
    /// `event.delta`: pixels moved since the previous drag event.
    void OnDrag(const PointerEventData& event);
    void OnEndDrag(const PointerEventData& event);

    void onBeginDrag(const PointerEventData& event) override { OnBeginDrag(event); }
    void onDrag(const PointerEventData& event) override { OnDrag(event); }
    void onEndDrag(const PointerEventData& event) override { OnEndDrag(event); }
};

}  // namespace sky
