#pragma once
// Small enumerations of the UI components, named in scene files by lower-camel-case words (any letter
// case is accepted, so "ScaleWithScreenSize" reads too).
#include <array>
#include <string_view>

#include "engine/core/NamedValues.h"

namespace sky {

/// How a canvas turns its units into pixels. ScaleToFit keeps the whole reference layout on screen
/// whatever the shape: by the height on screens wider than the reference, by the width on narrower.
enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize, ScaleToFit };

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

template <>
struct EnumNames<CanvasScaleMode> {
    static constexpr std::array<std::string_view, 3> names = {"constantPixelSize", "scaleWithScreenSize",
                                                              "scaleToFit"};
    static constexpr bool ignoreCase = true;
};
template <>
struct EnumNames<ImageType> {
    static constexpr std::array<std::string_view, 2> names = {"simple", "filled"};
    static constexpr bool ignoreCase = true;
};
template <>
struct EnumNames<FillMethod> {
    static constexpr std::array<std::string_view, 3> names = {"horizontal", "vertical", "radial360"};
    static constexpr bool ignoreCase = true;
};
template <>
struct EnumNames<FillOrigin> {
    static constexpr std::array<std::string_view, 4> names = {"left", "right", "bottom", "top"};
    static constexpr bool ignoreCase = true;
};
template <>
struct EnumNames<TextAlignment> {
    static constexpr std::array<std::string_view, 9> names = kBoxPointNames;
    static constexpr bool ignoreCase = true;
};
template <>
struct EnumNames<SliderDirection> {
    static constexpr std::array<std::string_view, 4> names = {"leftToRight", "rightToLeft", "bottomToTop",
                                                              "topToBottom"};
    static constexpr bool ignoreCase = true;
};

}  // namespace sky
