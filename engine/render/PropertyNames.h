#pragma once
// Material property names ("_FogColor") interned to small numbers, so per-frame reads and writes of
// properties compare integers and allocate nothing once a name has been seen.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace sky {

using PropertyId = std::uint32_t;

class PropertyNames {
  public:
    /// The id of a name; the first use of a name stores it, later uses only look it up.
    static PropertyId id(std::string_view name);
    /// The name of an id handed out by `id`.
    static const std::string& name(PropertyId id);
};

/// One colour or float value of a material or an override block.
struct PropertyValue {
    PropertyId id = 0;
    bool isColor = false;
    Color color{0, 0, 0, 0};
    float value = 0;
};

}  // namespace sky
