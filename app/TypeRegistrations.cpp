#include "app/TypeRegistrations.h"

#include <algorithm>
#include <vector>

#include "engine/anim/Anim.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/TypeRegistry.h"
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

std::vector<std::string>& gameNames() {
    static std::vector<std::string> names;
    return names;
}

}  // namespace

void registerAllTypes() {
    // Engine services first: game classes refer to their components.
    registerPhysicsTypes();
    registerAudioTypes();
    registerAnimTypes();
    registerRenderTypes();
    registerUiTypes();
    // The registry only grows, so what the game adds is the tail it leaves; a second call adds none.
    const auto& types = TypeRegistry::all();
    const std::size_t before = types.size();
    registerGameTypes();
    for (std::size_t i = before; i < types.size(); ++i)
        if (types[i]->isBehaviour()) gameNames().push_back(types[i]->name());
    for (auto* registration : extraRegistrations()) registration();
}

const std::vector<std::string>& gameBehaviourNames() {
    return gameNames();
}

void addTypeRegistration(void (*registration)()) {
    auto& list = extraRegistrations();
    if (std::find(list.begin(), list.end(), registration) == list.end()) list.push_back(registration);
}

}  // namespace sky
