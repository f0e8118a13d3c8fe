/*
 * Adds `step` once per update with no time factor: ten updates of (1, 0, 0) move the object 10
 * along x.
 */
#include "tests/desktop/StepProbe.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace sky {

void StepProbe::registerType() {
    TypeRegistry::add<StepProbe>("StepProbe").field("step", &StepProbe::step);
}

void StepProbe::update() {
    transform().setPosition(transform().position() + step);
}

}  // namespace sky
