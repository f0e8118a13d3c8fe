/*
 * Drag events and update share `_x` and `_y`: OnDrag changes both, while update lets `_x` drift
 * only when no drag is in progress. Each update turns the two angles into one wanted rotation and
 * moves the rotation point part of the way towards it, so the rig goes on easing after the finger
 * is lifted.
 */
#include "game/cameras/MainCameraSwipe.h"

#include <algorithm>

namespace sky {
namespace {

constexpr const char* kRotationPointName = "Camera Rotation Point";

}  // namespace

void MainCameraSwipe::registerType() {
    TypeRegistry::add<MainCameraSwipe>("MainCameraSwipe")
        .field("_defaultRotationSpeed", &MainCameraSwipe::_defaultRotationSpeed)
        .field("_draggedRotationSpeed", &MainCameraSwipe::_draggedRotationSpeed)
        .field("_rotationSmoothingFactor", &MainCameraSwipe::_rotationSmoothingFactor)
        .field("_minYRotation", &MainCameraSwipe::_minYRotation)
        .field("_maxYRoation", &MainCameraSwipe::_maxYRoation)
        .field("_minXRotation", &MainCameraSwipe::_minXRotation)
        .field("_maxXRotation", &MainCameraSwipe::_maxXRotation)
        .field("_cameraRotationPoint", &MainCameraSwipe::_cameraRotationPoint)
        .field("_x", &MainCameraSwipe::_x)
        .field("_y", &MainCameraSwipe::_y)
        .field("_draggingStatus", &MainCameraSwipe::_draggingStatus);
}

// Takes off a single turn, and only beyond 360: 370 becomes 10, while 350 stays 350 and is cut to
// the maximum. With limits of -360 and 360 a drift past 360 therefore starts again near 0, and
// with narrower ones it stops at the limit.
float MainCameraSwipe::clampRotation(float _currentAngle, float _minValue, float _maxValue) {
    float a = _currentAngle;
    if (a > 360) a -= 360;
    if (a < -360) a += 360;
    return std::max(_minValue, std::min(a, _maxValue));
}

void MainCameraSwipe::start() {
    GameObject* point = GameObject::find(kRotationPointName);
    _cameraRotationPoint = point ? &point->transform() : nullptr;
    if (!point)
        Log::error("CAMERA: " + gameObject().path() + ": MainCameraSwipe: no object named \"" +
                   kRotationPointName + "\"");
}

void MainCameraSwipe::update() {
    const float dt = Time::deltaTime();
    if (!_draggingStatus) _x = clampRotation(_x + _defaultRotationSpeed * dt, _minYRotation, _maxYRoation);
    _localRoation = quatFromEuler({_y, _x, 0});
    Transform* point = _cameraRotationPoint.get();
    if (!point) return;
    // The fraction is held to 1 so that a long frame lands on the wanted rotation instead of
    // passing it; a factor of 5 and a frame of 0.02 s cover a tenth of the way.
    point->setRotation(glm::slerp(point->rotation(), _localRoation, clamp01(_rotationSmoothingFactor * dt)));
}

void MainCameraSwipe::OnBeginDrag(const PointerEventData&) {
    _draggingStatus = true;
}

void MainCameraSwipe::OnDrag(const PointerEventData& event) {
    const float dt = Time::deltaTime();
    // A move of 50 pixels in a frame of 0.02 s at speed 10 turns the rig by 10 degrees.
    _x += event.delta.x * dt * _draggedRotationSpeed;
    _y += event.delta.y * dt * _draggedRotationSpeed;
    // The Y limits belong to `_x` because it is the turn about the vertical axis; the X limits
    // hold the tilt `_y`.
    _x = clampRotation(_x, _minYRotation, _maxYRoation);
    _y = clampRotation(_y, _minXRotation, _maxXRotation);
}

void MainCameraSwipe::OnEndDrag(const PointerEventData&) {
    _draggingStatus = false;
}

}  // namespace sky
