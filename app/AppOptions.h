#pragma once
// What the command line asked for. Filled by parseCommandLine, read by the front ends.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace sky {

struct ScreenSize {
    int width = 1280;
    int height = 720;
};

struct AppOptions {
    /// Build-list name, build index as text, or a .json scene file; empty means build index 0.
    std::string scene;
    /// Empty means Prefs::defaultPath().
    std::filesystem::path prefs;
    int fps = 60;
    bool headless = false;
    /// Run length in unscaled seconds of the headless clock.
    std::optional<double> seconds;
    std::optional<std::int64_t> frames;
    std::filesystem::path script;
    bool autopilot = false;
    /// Seed of the random player (--monkey); none means no monkey.
    std::optional<std::uint64_t> monkey;
    bool report = false;
    std::filesystem::path screenshot;
    ScreenSize size;
    /// Empty means the installed content beside the executable, else the source tree's content/.
    std::filesystem::path content;
    /// --check: validate scenes instead of running; the names given (empty: the whole build list).
    bool check = false;
    std::vector<std::string> checkScenes;
    /// Desktop: multisampling samples per pixel; unset picks 4 on a GPU and none on a software renderer.
    std::optional<int> msaa;

    /// Frames a headless run without a script or a limit lasts (10 s at the default rate).
    static constexpr std::int64_t kDefaultFrames = 600;
};

}  // namespace sky
