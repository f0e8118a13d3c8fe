/*
 * Gathers the component classes of the engine and the game, so that scene loading can build them.
 * Modules register in a fixed order, then the functions added through addTypeRegistration run.
 */
#include "app/TypeRegistrations.h"

#include <algorithm>
#include <vector>

#include "engine/anim/Anim.h"
#include "engine/audio/AudioTypes.h"
#include "engine/physics/Physics.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiTypes.h"
#include "game/GameTypes.h"

namespace sky {
namespace {

// A function-local static is built on first use, so a static initialiser in another file can add
// to it.
std::vector<void (*)()>& extraRegistrations() {
    static std::vector<void (*)()> list;
    return list;
}

}  // namespace

void registerAllTypes() {
    // Engine services first: game classes refer to their components.
    registerPhysicsTypes();
    registerAudioTypes();
    registerAnimTypes();
    registerRenderTypes();
    registerUiTypes();
    registerGameTypes();
    // A registration run here must not add a new one: growing the vector would invalidate this
    // loop.
    for (auto* registration : extraRegistrations()) registration();
}

void addTypeRegistration(void (*registration)()) {
    auto& list = extraRegistrations();
    if (std::find(list.begin(), list.end(), registration) == list.end()) list.push_back(registration);
}

}  // namespace sky
