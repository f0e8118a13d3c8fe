#pragma once
// Clips of the game animate UI widgets (panels sliding in, faces fading, the loading bar); the
// animation module cannot see the UI's classes, so their properties are registered with it here.
//   "anchoredPosition" [x, y]      the object's RectTransform
//   "color" [r, g, b, a]           every graphic on the object (Image, Text)
//   "alpha" a                      the alpha of those graphics
//   "sliderValue" v                the object's Slider, moving fill and handle without its bindings

namespace sky {

/// Harmless to call again.
void registerUiAnimationProperties();

}  // namespace sky
