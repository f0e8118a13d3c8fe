/*
 * Registers RectMask under its name, with no fields of its own.
 */
#include "engine/ui/RectMask.h"

namespace sky {

void RectMask::registerType() {
    TypeRegistry::add<RectMask>("RectMask");
}

}  // namespace sky
