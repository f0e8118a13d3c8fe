#pragma once
// Makes the ground the aircraft can hit the ground it sees: at creation the object's TerrainCollider
// takes its size, grid and heights from the terrain mesh its MeshRenderer draws, so a scene gives the
// terrain's shape once (as the mesh) and never a copy of its heights.
#include "engine/core/Core.h"

namespace sky {

class TerrainGround : public Behaviour {
  public:
    static void registerType();

    void awake() override;
};

}  // namespace sky
