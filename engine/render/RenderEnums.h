#pragma once
// Small enumerations of the render components, named in scene files by lower-camel-case words.
#include <array>
#include <string_view>

#include "engine/core/NamedValues.h"

namespace sky {

/// What a camera fills its viewport with before drawing.
enum class ClearFlags { Skybox, SolidColor, Depth, Nothing };

enum class LightType { Directional, Point };

/// Which point of a text mesh's block of text sits at the object's position.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

template <>
struct EnumNames<ClearFlags> {
    static constexpr std::array<std::string_view, 4> names = {"skybox", "solidColor", "depth", "nothing"};
    static constexpr bool ignoreCase = false;
};
template <>
struct EnumNames<LightType> {
    static constexpr std::array<std::string_view, 2> names = {"directional", "point"};
    static constexpr bool ignoreCase = false;
};
template <>
struct EnumNames<TextAnchor> {
    static constexpr std::array<std::string_view, 9> names = kBoxPointNames;
    static constexpr bool ignoreCase = false;
};

}  // namespace sky
