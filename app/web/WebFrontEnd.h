#pragma once
// The game in a browser page: an SDL window on the page's canvas with a WebGL2 (GLES 3.0) context,
// the desktop's painter, OpenAL through the browser's audio, SDL input plus devicemotion, frames
// driven by the browser's animation frames. Leaving the page (hidden) suspends the game and saves
// the preferences; the page's storage keeps them across visits (WebStorage).
#include <string>

#include "app/AppOptions.h"

namespace sky {

/// The interactive page; hands the frames to the browser and does not return.
int runWeb(const AppOptions& options);

/// For scripted runs (the headless runner inside the page): the canvas and the painter, so the
/// scenario's frames are drawn. False with a message.
bool startWebDrawing(std::string& error);

/// Where the page's files live (the browser storage's folder).
inline constexpr const char* kWebDataHome = "/data";

}  // namespace sky
