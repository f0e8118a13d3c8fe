#pragma once
// Pushes one set of height-fog parameters to its mesh every frame through the renderer's override
// block, so objects sharing a fog material can differ. Enabling it copies the material's values in,
// so an untouched object keeps the look of its material; disabling it removes every override. An
// object that asks for it is driven by the scene's global fog controller while that one exists.
#include "engine/core/Core.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"
#include "game/scenery/FogParameters.h"

namespace sky {

class ObjectFogController : public Behaviour, public FogParameters {
  public:
    static void registerType();

    /// The mesh driven; the one on this object when the scene sets none.
    Ref<MeshRenderer> renderer;
    /// Made once and refilled every frame.
    MaterialPropertyBlock mpb;
    /// Hand this object to the global fog controller while one exists.
    bool overridedFromGlobalController = false;

    void awake() override;
    void onEnable() override;
    void update() override;
    void onDisable() override;
};

}  // namespace sky
