/*
 * Registers cameras in a shared instance list, picks the main one and builds the matrices that
 * take world points to the screen. A point goes through the view matrix, then the projection for a
 * given aspect; worldToViewportPoint also divides by w and maps -1..1 to 0..1.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/InstanceList.h"

namespace sky {

Camera::Camera() {
    InstanceList<Camera>::add(this);
}
Camera::~Camera() {
    InstanceList<Camera>::remove(this);
}

void Camera::registerType() {
    TypeRegistry::add<Camera>("Camera")
        .field("fieldOfView", &Camera::fieldOfView)
        .field("nearClip", &Camera::nearClip)
        .field("farClip", &Camera::farClip)
        .field("clearFlags", &Camera::clearFlags)
        .field("clearColor", &Camera::clearColor)
        .field("depth", &Camera::depth)
        .field("rect", &Camera::rect)
        .field("orthographic", &Camera::orthographic)
        .field("orthographicSize", &Camera::orthographicSize)
        .field("cullingMask", &Camera::cullingMask);
}

std::span<Camera* const> Camera::all() {
    return InstanceList<Camera>::all();
}

Camera* Camera::main() {
    Camera* first = nullptr;
    for (Camera* c : all()) {
        // A camera awaiting destruction stays in the list until its destructor runs, so it is
        // skipped here.
        if (c->destroyRequested() || !c->isActiveAndEnabled()) continue;
        if (c->gameObject().compareTag("MainCamera")) return c;
        if (!first) first = c;
    }
    return first;
}

float Camera::aspectFor(float screenWidth, float screenHeight) const {
    // A half-width view of a 1920x1080 screen gives 960 / 1080, about 0.89; a zero-height view
    // gives 1 instead of dividing by zero.
    const float w = screenWidth * rect.width, h = screenHeight * rect.height;
    return h > 0 ? w / h : 1.0f;
}

glm::mat4 Camera::viewMatrix() const {
    const Transform& t = transform();
    // Scale is left out, so a scaled object does not stretch the view.
    const glm::mat4 cameraToWorld = glm::translate(glm::mat4(1), t.position()) * glm::mat4_cast(t.rotation());
    // The flip comes after the inverse: a point 5 units ahead gets eye z -5.
    return glm::scale(glm::mat4(1), Vec3(1, 1, -1)) * glm::inverse(cameraToWorld);
}

glm::mat4 Camera::projectionMatrix(float aspect) const {
    if (orthographic)
        return glm::orthoRH_NO(-orthographicSize * aspect, orthographicSize * aspect, -orthographicSize,
                               orthographicSize, nearClip, farClip);
    return glm::perspectiveRH_NO(glm::radians(fieldOfView), aspect, nearClip, farClip);
}

Vec3 Camera::worldToViewportPoint(const Vec3& world, float aspect) const {
    const glm::vec4 eye = viewMatrix() * glm::vec4(world, 1);
    const glm::vec4 clip = projectionMatrix(aspect) * eye;
    // With perspective, w is the distance ahead: it is 0 in the camera's plane, hence the
    // replacement value, and negative behind, where x and y come out mirrored and the returned z
    // is negative.
    const float w = std::abs(clip.w) > 1e-12f ? clip.w : 1e-12f;
    return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, -eye.z};
}

}  // namespace sky
