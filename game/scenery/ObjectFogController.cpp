/*
 * Takes fog values from the shared material on enable, then writes them to the renderer's property
 * block each frame unless the global controller does it.
 */
#include "game/scenery/ObjectFogController.h"

#include "game/scenery/GlobalObjectFogController.h"

namespace sky {

void ObjectFogController::registerType() {
    TypeInfo& type = TypeRegistry::add<ObjectFogController>("ObjectFogController");
    FogParameters::addFields<ObjectFogController>(type);
    type.field("renderer", &ObjectFogController::renderer)
        .field("overridedFromGlobalController", &ObjectFogController::overridedFromGlobalController);
}

void ObjectFogController::awake() {
    if (!renderer) renderer = getComponent<MeshRenderer>();
}

void ObjectFogController::onEnable() {
    if (!renderer) return;
    renderer->getPropertyBlock(mpb);
    if (const Material* material = renderer->sharedMaterial()) readFrom(*material, gameObject().path());
    // Registers whether or not the object opted in; the global update tests the flag itself.
    GlobalObjectFogController::AddFogController(this);
}

void ObjectFogController::update() {
    // Opting in is not enough: with the global controller absent or disabled, this object goes on
    // writing its own values.
    if (overridedFromGlobalController && GlobalObjectFogController::Exists()) return;
    if (!renderer) return;
    renderer->getPropertyBlock(mpb);
    writeTo(mpb);
    renderer->setPropertyBlock(mpb);
}

void ObjectFogController::onDisable() {
    if (!renderer) return;
    mpb.clear();
    renderer->setPropertyBlock(mpb);
    GlobalObjectFogController::RemoveFogController(this);
}

}  // namespace sky
