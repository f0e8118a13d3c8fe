/*
 * Parses the command line and hands the options to the check, the headless run or the plugged-in
 * desktop hook; a status from the parser ends the program before that.
 */
#include "app/FrontEnd.h"

#include <iostream>

#include "app/AppHooks.h"
#include "app/CommandLine.h"
#include "app/HeadlessRunner.h"
#include "app/LevelCheck.h"

namespace sky {

int runSkyroute(int argc, const char* const* argv, const AppHooks& hooks) {
    AppOptions options;
    if (auto status = parseCommandLine(argc, argv, options, std::cout, std::cerr)) return *status;
    // Tested first, so it wins over headless.
    if (options.check) return runCheck(options, std::cout);
    if (options.headless) return runHeadless(options, hooks, std::cout, std::cerr);
    if (hooks.desktop) return hooks.desktop(options);
    std::cerr << "skyroute: the desktop window is not built yet; use --headless\n";
    return 2;
}

}  // namespace sky
