#pragma once
// A camera: where the scene is seen from and how it is projected.
//
// The world is left-handed (x right, y up, z forward) and a camera looks along its own +z. The view
// matrix turns world points into a right-handed GL eye space (the camera looking down −z) by flipping
// z, and the projection matrix is a GL one (clip depth −1..1), so a point ahead of the camera lands in
// front of it and a point to its right at positive clip x.
#include <glm/mat4x4.hpp>
#include <span>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/render/Rect.h"
#include "engine/render/RenderEnums.h"

namespace sky {

class Camera : public Behaviour {
  public:
    Camera();
    ~Camera() override;
    static void registerType();

    /// The enabled camera on an active object tagged "MainCamera"; failing that the first enabled
    /// one; null when there is none. "First" is creation order.
    static Camera* main();
    /// Every camera, enabled or not, in creation order.
    static std::span<Camera* const> all();

    float fieldOfView = 60;  // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 1000;
    ClearFlags clearFlags = ClearFlags::Skybox;
    Color clearColor{0.19f, 0.3f, 0.47f, 1};
    /// Cameras draw in increasing depth; a later one draws over an earlier one.
    float depth = 0;
    /// Part of the screen drawn into, 0..1, origin bottom-left.
    Rect rect{0, 0, 1, 1};
    bool orthographic = false;
    float orthographicSize = 5;  // half the view's height in world units
    /// Layers drawn: bit n for layer n.
    int cullingMask = -1;

    /// Width / height of this camera's part of a screen of the given size in pixels.
    float aspectFor(float screenWidth, float screenHeight) const;
    glm::mat4 viewMatrix() const;
    glm::mat4 projectionMatrix(float aspect) const;
    glm::mat4 viewProjectionMatrix(float aspect) const { return projectionMatrix(aspect) * viewMatrix(); }
    /// A world point in viewport terms: x and y 0..1 across the camera's view (origin bottom-left),
    /// z its distance in front of the camera along the view direction.
    Vec3 worldToViewportPoint(const Vec3& world, float aspect) const;
    bool drawsLayer(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer & 1) != 0; }
};

}  // namespace sky
