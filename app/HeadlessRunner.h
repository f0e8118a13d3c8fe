#pragma once
// The game without a window: fixed frame time, scripted input, an optional scenario and report.
#include <ostream>

#include "app/AppOptions.h"

namespace sky {

struct AppHooks;

/// Runs a headless session and returns the exit status: 0 fine, 1 a scenario check or step failed,
/// 2 bad input (options, files, a broken scene) or something not runnable yet. Output lines
/// (scenario results, the report as the very last line) go to `out`, messages to `err`.
/// A scenario whose first scene step comes before any frame (firstSceneStep) starts in that scene,
/// and --scene is not loaded.
int runHeadless(const AppOptions& options, const AppHooks& hooks, std::ostream& out, std::ostream& err);

}  // namespace sky
