#pragma once
// The places where layers built after the runner plug in: the desktop front end, the UI module,
// the game's autopilot, report figures and screenshots. Each starts empty, and the runner says
// "not runnable yet" for anything that needs an empty one. Set them in main() before running.
#include <filesystem>
#include <functional>
#include <string>

#include "app/ReportSource.h"

namespace sky {

struct AppOptions;
class Autopilot;
class UiDriver;

struct AppHooks {
    /// Runs the game in a window; returns the exit status.
    std::function<int(const AppOptions&)> desktop;
    UiDriver* ui = nullptr;
    Autopilot* autopilot = nullptr;
    ReportSource report;
    /// Writes a PNG of the last frame; false with a message when it cannot.
    std::function<bool(const std::filesystem::path&, std::string& error)> screenshot;
    /// A headless run calls this once the runtime is up and before the first scene: a front end that
    /// draws scripted runs (the browser page) installs its painter here. False with a message stops
    /// the run with status 2.
    std::function<bool(std::string& error)> started;
};

AppHooks& appHooks();

}  // namespace sky
