/*
 * The constructor and destructor keep the shared instance list in step with the lights alive,
 * which all() exposes; registerType binds the field names to the members.
 */
#include "engine/render/Light.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/InstanceList.h"

namespace sky {

Light::Light() {
    InstanceList<Light>::add(this);
}
Light::~Light() {
    InstanceList<Light>::remove(this);
}
std::span<Light* const> Light::all() {
    return InstanceList<Light>::all();
}

void Light::registerType() {
    TypeRegistry::add<Light>("Light")
        .field("type", &Light::type)
        .field("color", &Light::color)
        .field("intensity", &Light::intensity)
        .field("range", &Light::range);
}

}  // namespace sky
