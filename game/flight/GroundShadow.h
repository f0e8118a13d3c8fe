#pragma once
// Lays the aircraft's round shadow on the ground or sea straight below it, flat and smaller the
// higher the aircraft flies, so its height above the ground can be read from any view. Sits on the
// shadow, a child of the aircraft; hidden while nothing solid is below.
#include "engine/core/Core.h"
#include "engine/render/MeshRenderer.h"

namespace sky {

class GroundShadow : public Behaviour {
  public:
    static void registerType();

    /// Metres above the ground it is laid at, clear of the ground's own faces.
    float lift = 0.05f;
    /// Height at which it has shrunk to `smallest` of its size; deepest ray.
    float fadeHeight = 150;
    float smallest = 0.35f;

    void start() override;
    void lateUpdate() override;

  private:
    Ref<MeshRenderer> renderer_;
    Vec3 size_{1, 1, 1};
};

}  // namespace sky
