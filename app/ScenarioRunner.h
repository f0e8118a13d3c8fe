#pragma once
// Runs the steps of a scenario against the live game, through the headless frame loop and the
// scripted input. Each expect and until prints one JSON line with "pass"; a step that cannot be
// carried out prints one with "pass": false and the reason, and counts as failed.
//
// Raw input steps (touch, key, tilt) set what the next frame reads and run no frame themselves.
// Gestures (click, hold, drag) press the scripted finger 0 and run the frames they take.
#include <ostream>
#include <string>

#include "app/Scenario.h"

namespace sky {

class FrameLoop;
class ScriptedInput;
class UiDriver;
class Autopilot;

struct ScenarioOutcome {
    int passed = 0;
    int failed = 0;
    /// The run cannot go on (a scene failed to load in a frame, the first scene is broken): exit 2.
    bool aborted = false;
    std::string abortMessage;
};

/// The scene step that starts the run, when only steps that need no scene (prefs, static, touch,
/// key, tilt) come before it; -1 otherwise. The run then loads no other start scene.
int firstSceneStep(const Scenario& scenario);

class ScenarioRunner {
  public:
    ScenarioRunner(FrameLoop& loop, ScriptedInput& input, UiDriver* ui, Autopilot* autopilot,
                   std::ostream& out);

    /// `startStep` is firstSceneStep(scenario) when that step is to load the run's first scene.
    ScenarioOutcome run(const Scenario& scenario, int startStep);

    /// Finger the gestures use.
    static constexpr int kGestureFinger = 0;
    /// Frames a slider drag takes between press and release.
    static constexpr int kDragFrames = 6;

  private:
    enum class Result {
        Done,     // an action step that went fine
        Passed,   // a check that held
        Failed,   // counted; the run goes on
        Stopped,  // counted; the run's frame limit ends the script here
        Aborted,  // the run cannot go on at all
    };
    struct StepResult {
        Result result = Result::Done;
        std::string message;
    };

    StepResult runStep(const Step& step, bool firstScene);
    StepResult runFrames(std::int64_t count);
    StepResult expect(const Step& step);
    StepResult until(const Step& step);
    StepResult tap(glm::vec2 at);
    StepResult hold(glm::vec2 at, double seconds);
    StepResult drag(glm::vec2 from, glm::vec2 to);
    StepResult gesture(const Step& step);
    StepResult call(const Step& step);
    StepResult setStatics(const Step& step);
    void editPrefs(const PrefsEdit& edit);
    void printFailure(const Step& step, const std::string& message);

    FrameLoop& loop_;
    ScriptedInput& input_;
    UiDriver* ui_;
    Autopilot* autopilot_;
    std::ostream& out_;
    std::string abortMessage_;
};

}  // namespace sky
