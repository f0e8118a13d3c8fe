#pragma once
// The game in a window: SDL2 window and GL context, the desktop painter, OpenAL sound, SDL input,
// and the frame loop on the real clock (vsync where the driver gives it, else paced to the target
// frame rate).
#include <filesystem>
#include <iosfwd>
#include <string>

#include "app/AppOptions.h"

namespace sky {

struct DesktopRun {
    /// Off: frames as fast as they come (measuring).
    bool paced = true;
    /// When set, the time to the first frame on screen and the frame-time figures go here at the end.
    std::ostream* frameTimes = nullptr;
};

int runDesktop(const AppOptions& options, const DesktopRun& run = {});

/// The screenshot hook: writes the last captured frame as a PNG.
bool writeDesktopScreenshot(const std::filesystem::path& file, std::string& error);

}  // namespace sky
