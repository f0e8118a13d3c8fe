/*
 * Carries out a scenario's steps in order: loads scenes, scripts input, advances frames and checks
 * conditions, writing check results and failures as JSON lines. run passes each step to runStep,
 * and the StepResult that comes back decides whether the step is counted, whether a line is
 * printed and whether the next step starts. Waits, gestures and until advance the game through
 * runFrames, so hitting the frame limit reaches run as Stopped from whichever of them was active.
 * A check prints its own line and returns an empty message, which keeps run from printing a second
 * one.
 */
#include "app/ScenarioRunner.h"

#include <fmt/format.h>

#include <cmath>
#include <glm/common.hpp>

#include "app/AppStart.h"
#include "app/Autopilot.h"
#include "app/ConditionCheck.h"
#include "app/FrameLoop.h"
#include "app/ObjectLookup.h"
#include "app/UiDriver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/ScriptedInput.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/SceneManager.h"

namespace sky {
namespace {

using Line = nlohmann::ordered_json;

// Kinds that may come before the opening scene step. A kind left out, such as wait, ends the
// search in firstSceneStep, so add one here only if it works with no scene loaded.
bool needsNoScene(StepKind kind) {
    return kind == StepKind::Prefs || kind == StepKind::Static || kind == StepKind::Network ||
           kind == StepKind::Touch || kind == StepKind::Key || kind == StepKind::Tilt;
}

// runStep sends these kinds to gesture ahead of its switch, which has no case for them. A new
// gesture kind missing here would end as "step cannot run".
bool needsUi(StepKind kind) {
    return kind == StepKind::Click || kind == StepKind::ClickBound || kind == StepKind::Hold ||
           kind == StepKind::HoldBound || kind == StepKind::Drag;
}

}  // namespace

// Returns an index into steps, not a step number. Prefs, touch, scene gives 2; prefs, wait, scene
// gives -1 because the wait would already need a scene.
int firstSceneStep(const Scenario& scenario) {
    for (std::size_t i = 0; i < scenario.steps.size(); ++i) {
        if (scenario.steps[i].kind == StepKind::Scene) return int(i);
        if (!needsNoScene(scenario.steps[i].kind)) return -1;
    }
    return -1;
}

ScenarioRunner::ScenarioRunner(FrameLoop& loop, ScriptedInput& input, UiDriver* ui, Autopilot* autopilot,
                               std::ostream& out)
    : loop_(loop), input_(input), ui_(ui), autopilot_(autopilot), out_(out) {}

ScenarioOutcome ScenarioRunner::run(const Scenario& scenario, int startStep) {
    ScenarioOutcome outcome;
    for (std::size_t i = 0; i < scenario.steps.size(); ++i) {
        const Step& step = scenario.steps[i];
        // With startStep at -1 no index matches, so every scene step is then loaded through
        // SceneManager::loadNow.
        StepResult r = runStep(step, int(i) == startStep);
        switch (r.result) {
            case Result::Done:
                break;
            case Result::Passed:
                ++outcome.passed;
                break;
            case Result::Failed:
                ++outcome.failed;
                // An empty message means expect or until has already written the line for this
                // step.
                if (!r.message.empty()) printFailure(step, r.message);
                break;
            case Result::Stopped:
                ++outcome.failed;
                // Names the steps that were cut off: stopping at step 3 when the last is 7 appends
                // "; steps 4 to 7 not run". Stopping in the last step appends nothing.
                printFailure(step,
                             r.message + (i + 1 < scenario.steps.size()
                                              ? "; steps " + std::to_string(step.number + 1) + " to " +
                                                    std::to_string(scenario.steps.back().number) + " not run"
                                              : std::string()));
                return outcome;
            case Result::Aborted:
                // Neither counted as failed nor printed here; the caller gets the message in the
                // outcome.
                outcome.aborted = true;
                outcome.abortMessage = r.message;
                return outcome;
        }
    }
    return outcome;
}

void ScenarioRunner::printFailure(const Step& step, const std::string& message) {
    Line line;
    line["step"] = step.number;
    const char* key = stepKeyOf(step.kind);
    // Dumping and parsing again turns the source value into Line's own JSON type. Line keeps
    // insertion order, so the keys print as step, the step's key, pass, error.
    line[key] = Line::parse(step.source[key].dump());
    line["pass"] = false;
    line["error"] = message;
    // std::endl flushes, so a finished line is out even if a later step brings the process down.
    out_ << line.dump() << std::endl;
}

// Runs up to count frames and returns Done; zero or a negative count runs none. Callers must pass
// on any result other than Done, or the script would carry on past the frame limit.
ScenarioRunner::StepResult ScenarioRunner::runFrames(std::int64_t count) {
    for (std::int64_t i = 0; i < count; ++i) {
        switch (loop_.step()) {
            case FrameStatus::Ran:
                break;
            case FrameStatus::LimitReached:
                return {Result::Stopped, "stopped by the run's frame limit (--frames/--seconds) after " +
                                             std::to_string(loop_.frames()) + " frames"};
        }
    }
    return {};
}

ScenarioRunner::StepResult ScenarioRunner::runStep(const Step& step, bool firstScene) {
    if (needsUi(step.kind)) return gesture(step);
    switch (step.kind) {
        case StepKind::Scene: {
            std::string error;
            if (firstScene) {
                // Failing to load the opening scene aborts the run, whereas a later scene that
                // does not load only fails its own step.
                if (!loadFirstScene(step.target, error)) return {Result::Aborted, error};
                return {};
            }
            const bool loaded = SceneManager::loadNow(step.target, error);
            SceneManager::takeLoadFailure();  // this step reports it
            if (!loaded)
                return {Result::Failed, error.empty() ? "scene " + step.target + " did not load" : error};
            return {};
        }
        case StepKind::Wait:
            return runFrames(loop_.framesFor(step.seconds));
        case StepKind::Frames:
            return runFrames(step.frames);
        case StepKind::Until:
            return until(step);
        case StepKind::Expect:
            return expect(step);
        case StepKind::Touch:
            input_.touchNextFrame(step.touches);
            return {};
        case StepKind::Key:
            input_.pressKeyForOneFrame(step.key);
            return {};
        case StepKind::Tilt:
            input_.setTilt(step.tilt);
            return {};
        case StepKind::Call:
            return call(step);
        case StepKind::Prefs:
            editPrefs(step.prefs);
            return {};
        case StepKind::Static:
            return setStatics(step);
        case StepKind::Network:
            Application::setReachabilityOverride(step.network);
            return {};
        case StepKind::Autopilot:
            // Fails for switching off as well as on, since there is no autopilot to tell either
            // way.
            if (!autopilot_) return {Result::Failed, std::string(kAutopilotNotBuilt)};
            autopilot_->setEngaged(step.on);
            return {};
        default:
            break;
    }
    return {Result::Failed, "step cannot run"};
}

// Evaluates the condition once, in the current state, without running a frame. A condition that
// cannot be run counts as failed, just like one that does not hold, and its details say why.
ScenarioRunner::StepResult ScenarioRunner::expect(const Step& step) {
    const ConditionResult r = evaluateCondition(*step.condition, ui_);
    const bool pass = r.verdict == Verdict::Holds;
    Line line;
    line["step"] = step.number;
    line["expect"] = Line::parse(step.source["expect"].dump());
    line["pass"] = pass;
    if (!pass) line["details"] = r.details;
    out_ << line.dump() << std::endl;
    return {pass ? Result::Passed : Result::Failed, {}};
}

// The condition is checked before the first frame and again after each one, so one that already
// holds passes with 0 seconds, and a budget of 3 frames allows up to 4 checks.
ScenarioRunner::StepResult ScenarioRunner::until(const Step& step) {
    const std::int64_t budget = loop_.framesFor(step.seconds);
    std::int64_t waited = 0;
    ConditionResult r = evaluateCondition(*step.condition, ui_);
    StepResult stopped;
    // NotRunnable ends the wait at once instead of using up the time budget.
    while (r.verdict != Verdict::Holds && r.verdict != Verdict::NotRunnable && waited < budget) {
        stopped = runFrames(1);
        if (stopped.result == Result::Aborted) return stopped;
        if (stopped.result == Result::Stopped) break;
        ++waited;
        r = evaluateCondition(*step.condition, ui_);
    }
    // No line is written here: the message goes back to run, which prints it together with the
    // last reason the condition did not hold and the steps left out.
    if (stopped.result == Result::Stopped) return {Result::Stopped, stopped.message + ": " + r.details};
    const bool pass = r.verdict == Verdict::Holds;
    Line line;
    line["step"] = step.number;
    line["until"] = Line::parse(step.source["until"].dump());
    line["pass"] = pass;
    // Time is derived from frames waited, not from a clock, and rounded to microseconds: 7 frames
    // of 1/60 s give 0.116667.
    line["seconds"] = std::round(double(waited) * loop_.frameSeconds() * 1e6) / 1e6;
    if (!pass)
        line["details"] = r.verdict == Verdict::NotRunnable
                              ? r.details
                              : fmt::format("timed out after {} s: {}", step.seconds, r.details);
    out_ << line.dump() << std::endl;
    return {pass ? Result::Passed : Result::Failed, {}};
}

// Press and release each get a frame of their own, so the game sees the finger down before it sees
// it lifted. A tap takes two frames.
ScenarioRunner::StepResult ScenarioRunner::tap(glm::vec2 at) {
    input_.press(kGestureFinger, at);
    if (StepResult r = runFrames(1); r.result != Result::Done) return r;
    input_.release(kGestureFinger);
    return runFrames(1);
}

ScenarioRunner::StepResult ScenarioRunner::hold(glm::vec2 at, double seconds) {
    input_.press(kGestureFinger, at);
    // At least one frame runs with the finger down, so a hold of 0 seconds behaves like a tap.
    if (StepResult r = runFrames(std::max<std::int64_t>(1, loop_.framesFor(seconds)));
        r.result != Result::Done)
        return r;
    input_.release(kGestureFinger);
    return runFrames(1);
}

// Takes eight frames: one at the start point, six moving, one for the release. From x = 100 to x =
// 220 the finger moves to 120, 140 and so on up to 220.
ScenarioRunner::StepResult ScenarioRunner::drag(glm::vec2 from, glm::vec2 to) {
    input_.press(kGestureFinger, from);
    if (StepResult r = runFrames(1); r.result != Result::Done) return r;
    // Starts at 1 because the press frame already showed the start point, and ends with a fraction
    // of exactly 1, so the finger is on the target before it lifts.
    for (int i = 1; i <= kDragFrames; ++i) {
        input_.move(kGestureFinger, glm::mix(from, to, float(i) / float(kDragFrames)));
        if (StepResult r = runFrames(1); r.result != Result::Done) return r;
    }
    input_.release(kGestureFinger);
    return runFrames(1);
}

// Finds the widget, asks the driver for its screen position, then plays the finger movement. Any
// lookup error fails the step before the finger is pressed.
ScenarioRunner::StepResult ScenarioRunner::gesture(const Step& step) {
    if (!ui_) return {Result::Failed, std::string(kUiNotBuilt)};
    const GameObject* widget = nullptr;
    // For the bound kinds step.target is the method name in a UI binding; for the others it is
    // looked up as a scene object.
    if (step.kind == StepKind::ClickBound || step.kind == StepKind::HoldBound) {
        // A null argument pointer means the step gave no argument to match on.
        UiResult<const GameObject*> found =
            step.kind == StepKind::ClickBound ? ui_->boundButton(step.target, step.arg ? &*step.arg : nullptr)
                                              : ui_->pointerDownWidget(step.target);
        if (!found.value) return {Result::Failed, found.error};
        widget = *found.value;
    } else {
        ObjectLookup found = findObject(step.target);
        if (!found.object) return {Result::Failed, found.error};
        widget = found.object;
    }
    if (step.kind == StepKind::Drag) {
        UiResult<UiSliderDrag> points = ui_->sliderDrag(*widget, step.value);
        if (!points.value) return {Result::Failed, points.error};
        return drag(points.value->from, points.value->to);
    }
    // The position is read once, before the press. A widget that moves during a hold is not
    // followed.
    UiResult<Vec2> at = ui_->centreOf(*widget);
    if (!at.value) return {Result::Failed, at.error};
    if (step.kind == StepKind::Hold || step.kind == StepKind::HoldBound) return hold(*at.value, step.seconds);
    return tap(*at.value);
}

ScenarioRunner::StepResult ScenarioRunner::call(const Step& step) {
    ObjectLookup found = findObject(step.target);
    if (!found.object) return {Result::Failed, found.error};
    // A result of 0 means that nothing received the message, which fails the step instead of
    // passing silently. A step without an argument sends Arg::none().
    if (sendMessage(*found.object, step.method, step.arg.value_or(Arg::none())) == 0)
        return {Result::Failed, "no behaviour of " + found.object->path() + " took the message " +
                                    step.method +
                                    (step.arg ? std::string(" with a ") + argKindName(step.arg->kind) : "")};
    return {};
}

// Fields are set in order and the first error ends the step; those set before it keep their new
// values.
ScenarioRunner::StepResult ScenarioRunner::setStatics(const Step& step) {
    for (const auto& [name, value] : step.statics) {
        const StaticFieldInfo* info = TypeRegistry::findStatic(name);
        if (!info) return {Result::Failed, name + ": no such class-wide field"};
        // set returns an error text, empty on success.
        if (std::string error = info->set(value); !error.empty()) return {Result::Failed, error};
    }
    return {};
}

// Deletions come before the sets, so a step can clear everything and still leave the values it
// sets. In the reverse order deleteAll would wipe them.
void ScenarioRunner::editPrefs(const PrefsEdit& edit) {
    if (edit.deleteAll) Prefs::deleteAll();
    for (const auto& key : edit.deletes) Prefs::deleteKey(key);
    for (const auto& [key, value] : edit.sets) {
        // Text is stored as a string and any other value as a 32-bit integer.
        if (value.is_string())
            Prefs::setString(key, value.get<std::string>());
        else
            Prefs::setInt(key, std::int32_t(value.get<std::int64_t>()));
    }
}

}  // namespace sky
