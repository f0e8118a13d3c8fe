// Runs the desktop front end without pacing and prints the time to the first frame on screen and
// the frame-time median: `desktop_frame_times --scene FILE.json --frames N [skyroute options]`.
#include <iostream>

#include "app/AppOptions.h"
#include "app/CommandLine.h"
#include "app/desktop/DesktopFrontEnd.h"

int main(int argc, char** argv) {
    sky::AppOptions options;
    if (auto status = sky::parseCommandLine(argc, argv, options, std::cout, std::cerr)) return *status;
    sky::DesktopRun run;
    run.paced = false;
    run.frameTimes = &std::cout;
    return sky::runDesktop(options, run);
}
