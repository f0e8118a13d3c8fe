#include "game/flight/Yoke.h"

#include <glm/gtc/quaternion.hpp>

namespace sky {
namespace {

Vec3 unitOrZero(const Vec3& v) {
    const float length = glm::length(v);
    return length <= 0.00001f ? Vec3(0) : v / length;
}

}  // namespace

void Yoke::registerType() {
    // InitialRotation is taken from the transform at start, never from the scene.
    TypeRegistry::add<Yoke>("Yoke")
        .field("ah", &Yoke::ah)
        .field("MaxPitchTranslationMeters", &Yoke::MaxPitchTranslationMeters)
        .field("MaxRollDeflectionDegrees", &Yoke::MaxRollDeflectionDegrees)
        .field("PitchAxis", &Yoke::PitchAxis)
        .field("RollAxis", &Yoke::RollAxis)
        .field("InitialPosition", &Yoke::InitialPosition)
        .field("roll", &Yoke::roll)
        .field("pitch", &Yoke::pitch);
}

void Yoke::start() {
    PitchAxis = unitOrZero(PitchAxis);
    RollAxis = unitOrZero(RollAxis);
    InitialPosition = transform().localPosition();
    InitialRotation = transform().localRotation();
}

void Yoke::update() {
    const Vec2 p = Aircraft_Handle::position;
    const float dt = Time::deltaTime();
    pitch = lerp(pitch, p.y * MaxPitchTranslationMeters, dt);
    transform().setLocalPosition(InitialPosition + PitchAxis * pitch);
    roll = lerp(roll, -p.x * MaxRollDeflectionDegrees, dt);
    // A zero axis turns nothing (an axis-angle turn about it would not be a rotation at all).
    if (RollAxis == Vec3(0)) {
        transform().setLocalRotation(InitialRotation);
        return;
    }
    transform().setLocalRotation(InitialRotation * glm::angleAxis(glm::radians(roll), RollAxis));
}

}  // namespace sky
