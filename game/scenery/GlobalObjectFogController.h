#pragma once
// The optional scene-wide fog controller: drives every object fog controller that asks for it with
// its own parameters and keeps the camera's background equal to the fog colour. One per scene; a
// second one enabled while the first is active removes itself.
#include <vector>

#include "engine/core/Core.h"
#include "engine/render/Camera.h"
#include "game/scenery/FogParameters.h"

namespace sky {

class ObjectFogController;

class GlobalObjectFogController : public Behaviour, public FogParameters {
  public:
    static void registerType();

    GlobalObjectFogController();

    /// The object controllers registered while this one is enabled.
    std::vector<Ref<ObjectFogController>> controllers;
    /// The scene's global controller.
    static inline Ref<GlobalObjectFogController> instance;
    /// The camera whose background follows the fog colour.
    Ref<Camera> cam;

    /// A global controller is set and active.
    static bool Exists();
    /// Lists the controller with the global one (once); nothing when there is none.
    static void AddFogController(ObjectFogController* controller);
    static void RemoveFogController(ObjectFogController* controller);

    void onEnable() override;
    void update() override;
    void onDisable() override;
};

}  // namespace sky
