#pragma once
// Small enumerations of the UI components, named in scene files by lower-camel-case words (any letter
// case is accepted, so "ScaleWithScreenSize" reads too).
#include <string>

#include "engine/core/FieldCodec.h"

namespace sky {

/// How a canvas turns its units into pixels.
enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };

/// An image drawn whole, or only the part given by its fill amount.
enum class ImageType { Simple, Filled };

enum class FillMethod { Horizontal, Vertical, Radial360 };

/// Where the fill starts: left or right for horizontal fills, bottom or top for vertical ones, any of
/// the four for radial fills (the side the sweep starts from).
enum class FillOrigin { Left, Right, Bottom, Top };

enum class TextAlignment {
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

/// The way a slider's value grows across its rect.
enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// "constantPixelSize", "scaleWithScreenSize".
std::string decodeValue(const Json& j, CanvasScaleMode& out, DecodeContext&);
Json encodeValue(CanvasScaleMode v);
// "simple", "filled".
std::string decodeValue(const Json& j, ImageType& out, DecodeContext&);
Json encodeValue(ImageType v);
// "horizontal", "vertical", "radial360".
std::string decodeValue(const Json& j, FillMethod& out, DecodeContext&);
Json encodeValue(FillMethod v);
// "left", "right", "bottom", "top".
std::string decodeValue(const Json& j, FillOrigin& out, DecodeContext&);
Json encodeValue(FillOrigin v);
// "upperLeft" … "lowerRight".
std::string decodeValue(const Json& j, TextAlignment& out, DecodeContext&);
Json encodeValue(TextAlignment v);
// "leftToRight", "rightToLeft", "bottomToTop", "topToBottom".
std::string decodeValue(const Json& j, SliderDirection& out, DecodeContext&);
Json encodeValue(SliderDirection v);

}  // namespace sky
