#pragma once
// Small enumerations of the render components, named in scene files by lower-camel-case words.
#include <string>

#include "engine/core/FieldCodec.h"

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

// "skybox", "solidColor", "depth", "nothing".
std::string decodeValue(const Json& j, ClearFlags& out, DecodeContext&);
Json encodeValue(ClearFlags v);
// "directional", "point".
std::string decodeValue(const Json& j, LightType& out, DecodeContext&);
Json encodeValue(LightType v);
// "upperLeft" … "lowerRight".
std::string decodeValue(const Json& j, TextAnchor& out, DecodeContext&);
Json encodeValue(TextAnchor v);

}  // namespace sky
