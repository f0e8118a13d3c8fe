/*
 * Applies one set of fog parameters to many meshes. Enabling gathers the live object controllers
 * into a list, and each update writes the parameters into the property block of those that opted
 * in. Object controllers add and remove themselves through the static calls, which act on the
 * shared instance and do nothing until one is set. The object side stands down while Exists() is
 * true, so an opted-in mesh is not written by both.
 */
#include "game/scenery/GlobalObjectFogController.h"

#include <algorithm>

#include "game/scenery/ObjectFogController.h"

namespace sky {
namespace {

// Compared with a squared tolerance in update, so no square root is needed: 1e-10 there means a
// distance of 0.00001.
float distanceSquared(const Color& a, const Color& b) {
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    return dr * dr + dg * dg + db * db + da * da;
}

}  // namespace

void GlobalObjectFogController::registerType() {
    TypeInfo& type = TypeRegistry::add<GlobalObjectFogController>("GlobalObjectFogController");
    FogParameters::addFields<GlobalObjectFogController>(type);
    type.staticField("instance", &GlobalObjectFogController::instance);
}

GlobalObjectFogController::GlobalObjectFogController() {
    mainColor = {1, 0, 0, 1};
    fogSimulationSpace = FogSpace::World;
    fogColor = {1, 1, 1, 1};
    fogMinimalHeight = -5;
    fogMaximalHeight = 1;
    fogFalloff = 5;
    fogEmissionPower = 1;
    fogEmissionFalloff = 0.01f;
    emissionColor = {0, 0, 0, 1};
    emissionPower = 0;
    controllers.reserve(64);
}

bool GlobalObjectFogController::Exists() {
    // Deactivating the object disables the controller too: its list is empty then, so the
    // objects it drove must drive themselves again.
    return instance && instance->isActiveAndEnabled();
}

void GlobalObjectFogController::AddFogController(ObjectFogController* controller) {
    if (!instance || !controller) return;
    auto& list = instance->controllers;
    const Ref<ObjectFogController> ref(controller);
    // onEnable scans objects that may have registered themselves already, so duplicates are
    // expected and dropped here.
    if (std::find(list.begin(), list.end(), ref) == list.end()) list.push_back(ref);
}

void GlobalObjectFogController::RemoveFogController(ObjectFogController* controller) {
    if (!instance || !controller) return;
    auto& list = instance->controllers;
    std::erase(list, Ref<ObjectFogController>(controller));
}

void GlobalObjectFogController::onEnable() {
    // The rest of the method still runs for a surplus controller, but AddFogController goes
    // through the instance, so whatever it finds lands in the first one's list.
    if (Exists() && instance.get() != this) Runtime::destroy(this);
    if (!instance) instance = this;
    // Only live ones: a disabled object controller keeps its mesh free of overrides.
    std::vector<ObjectFogController*> found;
    for (const auto& object : Runtime::objects()) object->getComponents(found);
    for (ObjectFogController* c : found)
        if (c->isActiveAndEnabled()) AddFogController(c);
    cam = Camera::main();
    if (!cam && !Camera::all().empty()) cam = Camera::all().front();
    if (!cam) Log::error("Can't find camera!");
}

void GlobalObjectFogController::onDisable() {
    // With an empty list update returns at once, leaving both the meshes and the camera alone.
    controllers.clear();
}

void GlobalObjectFogController::update() {
    if (controllers.empty()) return;
    if (cam) {
        if (cam->clearFlags != ClearFlags::SolidColor) cam->clearFlags = ClearFlags::SolidColor;
        if (distanceSquared(cam->clearColor, fogColor) >= 1e-10f) cam->clearColor = fogColor;
    }
    for (const Ref<ObjectFogController>& ref : controllers) {
        ObjectFogController* c = ref.get();
        // Controllers that did not opt in stay listed, so the flag can be switched while the game
        // runs.
        if (!c || !c->overridedFromGlobalController || !c->renderer) continue;
        // Reading the block first keeps overrides other than the fog ones when it is written back.
        c->renderer->getPropertyBlock(c->mpb);
        writeTo(c->mpb);
        c->renderer->setPropertyBlock(c->mpb);
    }
}

}  // namespace sky
