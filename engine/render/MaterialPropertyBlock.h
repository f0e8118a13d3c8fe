#pragma once
// Named colour and float values that override a material's for one renderer, so objects sharing a
// material can differ. A block refilled every frame allocates nothing.
#include "engine/render/PropertyStore.h"

namespace sky {

class MaterialPropertyBlock : public PropertyStore {};

}  // namespace sky
