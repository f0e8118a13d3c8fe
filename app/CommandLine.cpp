/*
 * Turns argv into filled options, or into an exit status with a message on the stream it was
 * given. CLI11 handles syntax, ranges and help. Rules that span several options, and the screen
 * size, are checked by hand after the parse. Some options are bound straight to their fields,
 * while others land in locals first and are copied over once their checks have passed. An early
 * return can therefore leave the options partly filled, and the caller should use them only when
 * no status comes back.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace sky {
namespace {

// The whole text must be one decimal number: "720" passes, while "720px" stops short of the end
// and "" gives an error code. A negative number does parse, and is then refused by the lower
// bound.
bool parseDimension(std::string_view text, int& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && out >= 1 && out <= 16384;
}

// Splits at the first x of either case, so "1280x720x2" leaves "720x2" as the height, which fails
// because digits must run to the end. The width is written before the height is read, so `out` may
// be half changed on false.
bool parseSize(const std::string& text, ScreenSize& out) {
    const auto x = text.find_first_of("xX");
    if (x == std::string::npos) return false;
    return parseDimension(std::string_view(text).substr(0, x), out.width) &&
           parseDimension(std::string_view(text).substr(x + 1), out.height);
}

}  // namespace

std::optional<int> parseCommandLine(int argc, const char* const* argv, AppOptions& options, std::ostream& out,
                                    std::ostream& err) {
    CLI::App app{"Skyroute, an arcade flight game.", "skyroute"};
    // The frame count is built into the help text from the constant, so the two cannot drift
    // apart.
    app.footer(
        "A headless run lasts until its script ends, or until --frames/--seconds; without either\n"
        "it lasts " +
        std::to_string(AppOptions::kDefaultFrames) +
        " frames. With --autopilot it lasts until the level completes or fails and\n"
        "has acted on it (reward paid, progress stored), or until --frames/--seconds if sooner.\n"
        "Exit status: 0 fine, 1 a scenario check failed, 2 bad command line or input.");

    // Targets for options whose presence matters or whose value needs another check. For msaa,
    // seconds, frames and monkey, the field keeps what the caller set unless the option was given.
    std::string size;
    double seconds = 0;
    std::int64_t frames = 0;
    int msaa = 0;
    std::string prefs, script, screenshot, content;
    app.add_option("--scene", options.scene, "Start scene: build-list NAME, build INDEX, or FILE.json")
        ->type_name("NAME|INDEX|FILE");
    auto* prefsOpt =
        app.add_option("--prefs", prefs, "Preferences file (default $XDG_DATA_HOME/skyroute/prefs.json)")
            ->type_name("PATH");
    app.add_option("--fps", options.fps, "Headless frame time is 1/N seconds (default 60)")
        ->check(CLI::Range(1, 1000))
        ->type_name("N");
    app.add_flag("--headless", options.headless, "Run without a window or audio device");
    auto* secondsOpt = app.add_option("--seconds", seconds, "Stop after S seconds of the headless clock")
                           ->check(CLI::Range(0.0, 1.0e6))
                           ->type_name("S");
    auto* framesOpt = app.add_option("--frames", frames, "Stop after N frames")
                          ->check(CLI::Range(std::int64_t(0), std::int64_t(1) << 40))
                          ->type_name("N");
    app.add_option("--script", script, "Run a scenario file (a JSON array of steps)")
        ->check(CLI::ExistingFile)
        ->type_name("FILE");
    app.add_flag("--autopilot", options.autopilot, "Fly the current level through the player's inputs");
    std::uint64_t monkey = 0;
    auto* monkeyOpt =
        app.add_option("--monkey", monkey,
                       "With --headless: random taps, drags, tilt and back keys from SEED; fails on a "
                       "crash, a frame that does not return or a screen with nothing to press")
            ->type_name("SEED");
    app.add_flag("--report", options.report, "Print a JSON summary of the run as the last line");
    app.add_option("--screenshot", screenshot, "Write a PNG of the last frame")->type_name("FILE");
    app.add_option("--size", size, "Screen size in pixels (default 1280x720)")->type_name("WxH");
    auto* msaaOpt =
        app.add_option("--msaa", msaa, "Window multisampling: 0 (off), 2, 4 or 8 samples per pixel")
            ->check(CLI::IsMember({0, 2, 4, 8}))
            ->type_name("N");
    // Takes zero or more names, so a bare --check is valid and has to be told apart from no
    // --check at all.
    app.add_option("--check", options.checkScenes,
                   "Check the build list's scenes (or those named) load cleanly and hold what a level needs")
        ->expected(0, -1)
        ->type_name("[SCENE...]");
    app.add_option(
           "--content", content,
           "Content folder (default: share/skyroute beside the installed game, else the source tree's)")
        ->check(CLI::ExistingDirectory)
        ->type_name("DIR");

    try {
        app.parse(argc, argv);
        // Presence is asked of the parser because the list of names cannot show it. Empty names
        // are then erased, so that a bare --check ends with an empty list and not with a scene
        // called "".
        options.check = app.count("--check") > 0;
        std::erase(options.checkScenes, std::string());
    } catch (const CLI::CallForHelp& e) {
        // Help arrives as an exception too, and its type derives from ParseError, so this handler
        // must stay first or --help would be reported as an error with status 2.
        return app.exit(e, out, err);
    } catch (const CLI::ParseError& e) {
        err << "skyroute: " << e.what() << "\nRun with --help for the options.\n";
        return 2;
    }

    if (msaaOpt->count() > 0) options.msaa = msaa;
    if (!size.empty() && !parseSize(size, options.size)) {
        err << "skyroute: --size: expected WxH with each side 1..16384, e.g. 1280x720; got \"" << size
            << "\"\n";
        return 2;
    }
    if (secondsOpt->count() > 0) {
        // NaN compares false with both bounds, so a range test made of comparisons does not
        // necessarily stop it.
        if (!std::isfinite(seconds)) {
            err << "skyroute: --seconds: expected a number of seconds\n";
            return 2;
        }
        options.seconds = seconds;
    }
    if (framesOpt->count() > 0) options.frames = frames;
    if (!script.empty() && !options.headless) {
        // The window runs the game for a player; a scenario's steps are the headless runner's.
        err << "skyroute: --script runs only with --headless\n";
        return 2;
    }
    if (prefsOpt->count() > 0 && prefs.empty()) {
        // An empty path would silently mean the default file, which the player did not ask for.
        err << "skyroute: --prefs: expected a file path, got an empty one\n";
        return 2;
    }
    // Zero is a valid seed, so the test is on the option's count and not on its value.
    if (monkeyOpt->count() > 0) {
        if (!options.headless || !script.empty() || options.autopilot) {
            err << "skyroute: --monkey runs only with --headless, without --script or --autopilot\n";
            return 2;
        }
        options.monkey = monkey;
    }
    // Unlike the counted options above, these four are assigned even when absent, and an empty
    // value replaces whatever the caller had there.
    options.prefs = prefs;
    options.script = script;
    options.screenshot = screenshot;
    options.content = content;
    return std::nullopt;
}

}  // namespace sky
