#pragma once
// A light. Directional lights shine along their object's forward (+z); point lights reach `range`.
#include <span>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/render/RenderEnums.h"

namespace sky {

class Light : public Behaviour {
  public:
    Light();
    ~Light() override;
    static void registerType();
    static std::span<Light* const> all();

    LightType type = LightType::Directional;
    Color color{1, 1, 1, 1};
    float intensity = 1;
    float range = 10;  // point lights, world units
};

}  // namespace sky
