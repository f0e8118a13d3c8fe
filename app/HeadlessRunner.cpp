#include "app/HeadlessRunner.h"

#include "app/AppHooks.h"
#include "app/AppStart.h"
#include "app/Autopilot.h"
#include "app/CodePages.h"
#include "app/FrameLoop.h"
#include "app/Monkey.h"
#include "app/Report.h"
#include "app/RestTilt.h"
#include "app/ScenarioParser.h"
#include "app/ScenarioRunner.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"

namespace sky {
namespace {

constexpr const char* kName = "skyroute: ";

// The level pays its reward and stores its progress a few frames after the outcome; a level that
// never gets to it (paused for ever) must not hold the run.
constexpr double kMostSecondsToHandle = 10;

// Frames after the script, or without one: up to the run's limit; without a limit, none after a
// script and the default length without one. While the autopilot flies, until the level ends and
// has handled its outcome, plus one frame for what the handling showed to start.
void runRest(FrameLoop& loop, const AppOptions& options, const AppHooks& hooks, bool scripted) {
    const bool flying = options.autopilot && hooks.autopilot;
    std::optional<std::int64_t> end = loop.limit();
    if (!end && !scripted && !flying) end = AppOptions::kDefaultFrames;
    if (!end && !flying) return;
    std::optional<std::int64_t> handleBy;
    bool settling = false;
    while (!end || loop.frames() < *end) {
        if (settling) break;
        if (flying && hooks.report.outcomeNow() != "none") {
            if (!hooks.report.handled) break;
            if (!handleBy) handleBy = loop.frames() + loop.framesFor(kMostSecondsToHandle);
            settling = hooks.report.handledNow() || loop.frames() >= *handleBy;
        }
        if (loop.step() == FrameStatus::LimitReached) break;
    }
}

}  // namespace

int runHeadless(const AppOptions& options, const AppHooks& hooks, std::ostream& out, std::ostream& err) {
    if (options.autopilot && !hooks.autopilot) {
        err << kName << "--autopilot is " << kAutopilotNotBuilt << "\n";
        return 2;
    }
    if (!options.screenshot.empty() && !hooks.screenshot) {
        err << kName << "--screenshot is not runnable yet: the renderer is not built\n";
        return 2;
    }
    Scenario scenario;
    std::string error;
    const bool scripted = !options.script.empty();
    if (scripted && !parseScenarioFile(options.script, scenario, error)) {
        err << kName << error << "\n";
        return 2;
    }
    const int startStep = scripted ? firstSceneStep(scenario) : -1;

    ScriptedInput input;
    // Until a tilt step says otherwise, the device is held in the hands as in the window.
    input.setTilt(kRestTilt);
    // Input keeps a pointer to its source; leave none behind once this run's device is gone.
    struct Unplug {
        ~Unplug() { Input::setSource(nullptr); }
    } unplug;
    InputSource& source = hooks.autopilot ? hooks.autopilot->wrap(input) : input;
    // Frames here are timed to the microsecond, where a page fault on code run for the first time
    // shows; the window's frames are milliseconds long and its resident memory is what counts.
    mapProgramCode();
    if (!startApp(options, source, error) || (hooks.started && !hooks.started(error)) ||
        (startStep < 0 && !loadFirstScene(options.scene, error))) {
        err << kName << error << "\n";
        return 2;
    }
    if (options.autopilot) hooks.autopilot->setEngaged(true);

    const float frameSeconds = 1.0f / float(options.fps);
    std::optional<std::int64_t> limit = frameLimitOf(options.frames, options.seconds, frameSeconds);
    if (options.monkey && !limit) limit = AppOptions::kDefaultFrames;
    FrameLoop loop(frameSeconds, limit);
    const auto stop = [&](const std::string& message) {
        err << kName << message << "\n";
        finishApp();
        return 2;
    };
    int status = 0;
    ScenarioOutcome outcome;
    if (scripted) {
        outcome = ScenarioRunner(loop, input, hooks.ui, hooks.autopilot, out).run(scenario, startStep);
        if (outcome.aborted) return stop(outcome.abortMessage);
        if (outcome.failed > 0) status = 1;
    }
    if (options.monkey)
        status = Monkey(*options.monkey, loop, input).run(out, err);
    else
        runRest(loop, options, hooks, scripted);
    if (scripted) out << outcome.passed << " passed, " << outcome.failed << " failed" << std::endl;

    if (!options.screenshot.empty() && !hooks.screenshot(options.screenshot, error)) {
        err << kName << "--screenshot " << options.screenshot.string() << ": " << error << "\n";
        status = 2;
    }
    if (!finishApp()) status = status ? status : 1;
    if (options.report) out << makeReport(loop.frames(), loop.times(), hooks.report).dump() << std::endl;
    return status;
}

}  // namespace sky
