#pragma once
// The one place that picks the front end: headless, or the desktop window when one is plugged in.

namespace sky {

struct AppHooks;

/// The whole program: command line, then the chosen front end. Returns the exit status.
int runSkyroute(int argc, const char* const* argv, const AppHooks& hooks);

}  // namespace sky
