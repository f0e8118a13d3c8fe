/*
 * Plays short scenarios in the probe scenes and checks what comes out: the pass and fail counts,
 * the JSON lines, the number of frames and the state left in the scene. Each test hands its text
 * to run, which parses it, picks the start scene, drives a ScenarioRunner over a fixed-step
 * FrameLoop and gathers the result. Tests for clicks, holds, drags or the autopilot must plug in a
 * fake before they call run. With 60 frames to the second, the expected frame counts follow from
 * the seconds in the scripts.
 */
#include "app/Autopilot.h"
#include "app/FrameLoop.h"
#include "app/ObjectLookup.h"
#include "app/ScenarioParser.h"
#include "app/ScenarioRunner.h"
#include "engine/core/Time.h"
#include "tests/app/AppTest.h"
#include "tests/app/FakeUi.h"

namespace sky {
namespace {

// Stands in for the real autopilot and keeps each request in order, so a test can tell one
// switch-on from two.
class RecordingAutopilot : public Autopilot {
  public:
    std::vector<bool> calls;
    void setEngaged(bool on) override { calls.push_back(on); }
    // The latest request is the current state. The empty check comes first because back() on an
    // empty vector is undefined.
    bool engaged() const override { return !calls.empty() && calls.back(); }
};

// What is left of one run once its loop, runner and output stream are gone. The scene itself lives
// on, so fields can still be read afterwards.
struct ScenarioRunResult {
    ScenarioOutcome outcome;
    // Steps that merely succeed, such as a scene, call or frames step, print nothing. An index
    // here is therefore not a step index; the step number is inside the line.
    std::vector<Json> lines;  // every output line, parsed
    std::int64_t frames = 0;
};

class ScenarioRun : public AppTest {
  protected:
    /// Runs a scenario the way the headless runner does; the start scene is build index 0 unless
    /// the scenario starts with its own.
    ScenarioRunResult run(const char* text, std::optional<std::int64_t> limit = {}) {
        Scenario scenario;
        std::string error;
        ScenarioRunResult r;
        // EXPECT, because this function returns a value and ASSERT would not compile.
        EXPECT_TRUE(parseScenarioText(text, "t.json", scenario, error)) << error;
        const int start = firstSceneStep(scenario);
        if (start < 0) load("");
        // Each frame lasts a sixtieth of a second whatever the real clock does, so 0.5 s is 30
        // frames on every machine. An empty limit lets the script run to its end.
        FrameLoop loop(1 / 60.f, limit);
        std::ostringstream out;
        // The ui and autopilot pointers are read at this moment, so a test has to set them before
        // it calls run.
        r.outcome = ScenarioRunner(loop, input, ui, autopilot, out).run(scenario, start);
        for (const std::string& line : linesOf(out.str())) {
            // Parsing with exceptions switched off turns a bad line into a discarded value, and
            // the next check can then show the line itself.
            r.lines.push_back(Json::parse(line, nullptr, false));
            EXPECT_FALSE(r.lines.back().is_discarded()) << "not a JSON line: " << line;
        }
        r.frames = loop.frames();
        return r;
    }

    /// A registered field of the ProbeInput on the pad.
    static Json pad(const char* name) {
        const TypeInfo* type = TypeRegistry::find("ProbeInput");
        GameObject* object = findObject("Pad").object;
        EXPECT_NE(object, nullptr);
        return type->findField(name)->encode(*object->getComponent(*type));
    }

    // Both stay null unless a test plugs something in, and the runner then reports the steps that
    // need them as failed.
    UiDriver* ui = nullptr;
    Autopilot* autopilot = nullptr;
};

// Counts up as 3 frames, then 0.5 s for 30 more to 33, then 0.25 s for 15 more to 48. The last
// wait comes after freeze has set the time scale to 0, so scaled time would never get through it.
// Zero frames and zero seconds add no frame at all.
TEST_F(ScenarioRun, WaitAndFramesRunWholeFramesOfUnscaledTime) {
    const ScenarioRunResult r = run(R"([{"scene": "Probe"},
        {"frames": 3}, {"expect": {"field": {"ProbeCounter.updates": 3}}},
        {"wait": 0.5}, {"expect": {"field": {"ProbeCounter.updates": 33}}},
        {"call": {"object": "Counter", "method": "freeze"}},
        {"wait": 0.25}, {"expect": {"field": {"ProbeCounter.updates": 48}, "timeScale": 0}},
        {"frames": 0}, {"wait": 0}])");
    EXPECT_EQ(r.outcome.passed, 3);
    EXPECT_EQ(r.outcome.failed, 0);
    EXPECT_EQ(r.frames, 48);
}

// The counter reaches 60 after 60 frames, which is one second and well inside the two allowed. The
// condition is tested before the first frame, so the second until passes even with a time-out of
// 0.
TEST_F(ScenarioRun, UntilRunsFramesUntilTheConditionHolds) {
    const ScenarioRunResult r =
        run(R"([{"scene": "Probe"}, {"until": {"log": "PROBE: Counter reached 60"}, "timeout": 2},
                          {"until": {"scene": "Probe"}, "timeout": 0}])");
    EXPECT_EQ(r.outcome.passed, 2);
    EXPECT_EQ(r.frames, 60);
    ASSERT_EQ(r.lines.size(), 2u);
    EXPECT_EQ(r.lines[0]["step"], 2);
    EXPECT_EQ(r.lines[0]["pass"], true);
    // The margin allows for rounding, since a sixtieth has no exact binary value.
    EXPECT_NEAR(r.lines[0]["seconds"].get<double>(), 1.0, 1e-4);
    EXPECT_NEAR(r.lines[1]["seconds"].get<double>(), 0.0, 1e-9);  // already held: no frame
}

// The time-out must run on unscaled time, or a paused game would hang the script here. Half a
// second gives 30 frames, and the details then tell both the limit and the last position seen.
TEST_F(ScenarioRun, UntilTimesOutInUnscaledSecondsWhileTheGameIsPaused) {
    const ScenarioRunResult r =
        run(R"([{"scene": "Probe"}, {"call": {"object": "Counter", "method": "freeze"}},
                          {"until": {"position": {"Counter": [5, 0, 0]}}, "timeout": 0.5}])");
    EXPECT_EQ(r.outcome.failed, 1);
    EXPECT_EQ(r.frames, 30);
    ASSERT_EQ(r.lines.size(), 1u);
    EXPECT_EQ(r.lines[0]["pass"], false);
    const std::string details = r.lines[0]["details"];
    EXPECT_NE(details.find("timed out after 0.5 s"), std::string::npos) << details;
    EXPECT_NE(details.find("position \"Counter\" is [0, 0, 0]"), std::string::npos) << details;
}

// A missing object counts as not yet true and not as an immediate error, because it may still
// appear. The search goes on for 0.1 s, or 6 frames, and the reason ends up in the details.
TEST_F(ScenarioRun, UntilKeepsLookingForAMissingObjectThenFails) {
    const ScenarioRunResult r =
        run(R"([{"scene": "Probe"}, {"until": {"active": {"Ghost": true}}, "timeout": 0.1}])");
    EXPECT_EQ(r.outcome.failed, 1);
    EXPECT_EQ(r.frames, 6);
    EXPECT_NE(r.lines.at(0)["details"].get<std::string>().find("no object \"Ghost\""), std::string::npos);
}

TEST_F(ScenarioRun, ExpectPrintsOneJsonLinePerCheck) {
    const ScenarioRunResult r = run(
        R"([{"scene": "Probe"}, {"expect": {"scene": "Probe"}}, {"expect": {"active": {"Spare": true}}}])");
    ASSERT_EQ(r.lines.size(), 2u);
    // Compares the whole object, so a passed check must not carry further keys such as details.
    // The condition is repeated as it was written in the script.
    EXPECT_EQ(r.lines[0], Json::parse(R"({"step": 2, "expect": {"scene": "Probe"}, "pass": true})"));
    EXPECT_EQ(r.lines[1]["step"], 3);
    EXPECT_EQ(r.lines[1]["expect"], Json::parse(R"({"active": {"Spare": true}})"));
    EXPECT_EQ(r.lines[1]["pass"], false);
    EXPECT_EQ(r.lines[1]["details"], "active \"Spare\" is false, expected true");
    EXPECT_EQ(r.outcome.passed, 1);
    // A failed check is counted and the script carries on with the next step.
    EXPECT_EQ(r.outcome.failed, 1);
}

// add with 5 and then hit with 1 bring the counter to 6. The three calls after the check each fail
// for their own reason: no such object, no component that takes the message, and an argument of
// the wrong kind. Each prints a line and none of them stops the run.
TEST_F(ScenarioRun, CallSendsTheMessageWithItsArgument) {
    const ScenarioRunResult r = run(R"([{"scene": "Probe"},
        {"call": {"object": "Counter", "method": "add", "arg": 5}},
        {"call": {"object": "Counter", "method": "rename", "arg": "lead"}},
        {"call": {"object": "Counter", "method": "hit"}},
        {"expect": {"field": {"ProbeCounter.hits": 6, "ProbeCounter.label": "lead"},
                    "static": {"ProbeCounter.total": 6}}},
        {"call": {"object": "Ghost", "method": "hit"}},
        {"call": {"object": "Counter", "method": "jump"}},
        {"call": {"object": "Counter", "method": "add", "arg": "five"}}])");
    EXPECT_EQ(r.outcome.passed, 1);
    EXPECT_EQ(r.outcome.failed, 3);
    // One line for the check and three for the failed calls; the three calls that worked print
    // none.
    ASSERT_EQ(r.lines.size(), 4u);
    EXPECT_EQ(r.lines[1]["step"], 6);
    EXPECT_EQ(r.lines[1]["call"]["object"], "Ghost");
    EXPECT_NE(r.lines[1]["error"].get<std::string>().find("no object \"Ghost\""), std::string::npos);
    EXPECT_NE(r.lines[2]["error"].get<std::string>().find("took the message jump"), std::string::npos);
    EXPECT_NE(r.lines[3]["error"].get<std::string>().find("with a text"), std::string::npos);
}

// The order of work inside a prefs step is fixed: clear all, delete, then set. The second step
// lists set before delete_all, and fresh still has to survive. In a check, null means that the key
// is absent.
TEST_F(ScenarioRun, PrefsStepClearsThenDeletesThenSets) {
    Prefs::setInt("Plan4", 1);
    Prefs::setInt("kept", 2);
    const ScenarioRunResult r =
        run(R"([{"prefs": {"delete": ["Plan4"], "set": {"p_Cash": 13000, "pilot": "Ada"}}},
        {"expect": {"prefs": {"Plan4": null, "kept": 2, "p_Cash": 13000, "pilot": "Ada"}}},
        {"prefs": {"set": {"fresh": -7}, "delete_all": true}},
        {"expect": {"prefs": {"kept": null, "p_Cash": null, "fresh": -7}}}])");
    EXPECT_EQ(r.outcome.passed, 2) << r.lines.at(0).dump();
    EXPECT_EQ(r.outcome.failed, 0);
}

// The total set to 40 before the scene must still be there when it starts, so one hit makes 41. A
// value of the wrong type and an unknown field each fail their own step, with the field or the
// reason in the error.
TEST_F(ScenarioRun, StaticStepSetsClassWideFieldsBeforeTheSceneStarts) {
    const ScenarioRunResult r = run(R"([{"static": {"ProbeCounter.mode": "race", "ProbeCounter.total": 40}},
        {"scene": "Probe"},
        {"call": {"object": "Counter", "method": "hit"}},
        {"expect": {"static": {"ProbeCounter.mode": "race", "ProbeCounter.total": 41}}},
        {"static": {"ProbeCounter.total": "many"}},
        {"static": {"ProbeCounter.speed": 1}}])");
    EXPECT_EQ(r.outcome.passed, 1);
    EXPECT_EQ(r.outcome.failed, 2);
    ASSERT_EQ(r.lines.size(), 3u);
    EXPECT_NE(r.lines[1]["error"].get<std::string>().find("ProbeCounter.total"), std::string::npos);
    EXPECT_NE(r.lines[2]["error"].get<std::string>().find("no such class-wide field"), std::string::npos);
}

// Steps without their module fail at once and take no time: the hold of one second runs no frame,
// hence the 0. The run still reaches the last check, which passes.
TEST_F(ScenarioRun, UiAndAutopilotStepsFailAsNotRunnableWithoutTheirModules) {
    const ScenarioRunResult r = run(R"([{"scene": "Probe"}, {"click": "Pad"}, {"click_bound": "go", "arg": 1},
        {"hold": "Pad", "seconds": 1}, {"hold_bound": "pressed"}, {"drag": "Pad", "value": 1},
        {"autopilot": true}, {"expect": {"scene": "Probe"}}])");
    EXPECT_EQ(r.outcome.failed, 6);
    EXPECT_EQ(r.outcome.passed, 1);
    EXPECT_EQ(r.frames, 0);
    ASSERT_EQ(r.lines.size(), 7u);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(r.lines[i]["error"], "not runnable yet: the UI event system is not built")
            << r.lines[i].dump();
    EXPECT_EQ(r.lines[5]["error"], "not runnable yet: the autopilot is not built");
}

// The fake is a local object and the runner only gets a pointer, so it has to live until run
// returns.
TEST_F(ScenarioRun, AutopilotStepsReachThePluggedInAutopilot) {
    RecordingAutopilot pilot;
    autopilot = &pilot;
    const ScenarioRunResult r =
        run(R"([{"scene": "Probe"}, {"autopilot": true}, {"frames": 1}, {"autopilot": false}])");
    EXPECT_EQ(r.outcome.failed, 0);
    EXPECT_EQ(pilot.calls, (std::vector<bool>{true, false}));
}

// The driver merely says where the widget is; the tap itself goes through the touch input that the
// scene reads. That is why the probe on the pad sees one began and one ended at exactly the given
// centre.
TEST_F(ScenarioRun, ClickTapsTheWidgetCentreThroughTouchInput) {
    FakeUi fake;
    fake.centres["Pad"] = {640, 360};
    ui = &fake;
    const ScenarioRunResult r = run(R"([{"scene": "Probe"}, {"click": "Pad"}])");
    EXPECT_EQ(r.outcome.failed, 0);
    EXPECT_EQ(r.frames, 2);  // down, then up
    EXPECT_EQ(pad("began"), 1);
    EXPECT_EQ(pad("ended"), 1);
    EXPECT_FLOAT_EQ(pad("lastX").get<float>(), 640.0f);
    EXPECT_FLOAT_EQ(pad("lastY").get<float>(), 360.0f);
}

TEST_F(ScenarioRun, HoldKeepsTheFingerDownForItsSeconds) {
    FakeUi fake;
    fake.centres["Pad"] = {10, 20};
    fake.pointerDowns["pressed"] = "Pad";
    ui = &fake;
    const ScenarioRunResult r = run(
        R"([{"scene": "Probe"}, {"hold": "Pad", "seconds": 0.5}, {"hold_bound": "pressed", "seconds": 0.1}])");
    EXPECT_EQ(r.outcome.failed, 0);
    // Every hold takes its seconds in frames plus one frame for the release: 31 for 0.5 s and 7
    // for 0.1 s, 38 together.
    EXPECT_EQ(r.frames, (30 + 1) + (6 + 1));
    EXPECT_EQ(pad("began"), 2);
    EXPECT_EQ(pad("ended"), 2);
    // The release frame still carries a touch, so no frame of this run is without one.
    EXPECT_EQ(pad("touchFrames"), Json(r.frames));
}

// Only the first of the three clicks finds a widget. The second names a binding the fake does not
// have, and the third names a real object for which it has no centre. Both fail without a touch,
// so the pad sees a single began.
TEST_F(ScenarioRun, BoundStepsFindTheirWidgetThroughTheDriver) {
    FakeUi fake;
    fake.centres["Pad"] = {5, 5};
    fake.boundButtons["level1_Button"] = "Pad";
    ui = &fake;
    const ScenarioRunResult r =
        run(R"([{"scene": "Probe"}, {"click_bound": "level1_Button", "arg": 3}, {"click_bound": "nothing"},
                          {"click": "Counter"}])");
    EXPECT_EQ(r.outcome.failed, 2);
    EXPECT_EQ(fake.lastArgCopy.kind, ArgKind::Int);  // the first ask carried its arg
    EXPECT_EQ(fake.lastArgCopy.i, 3);
    EXPECT_EQ(fake.lastArg, nullptr);  // the second had none
    EXPECT_EQ(pad("began"), 1);
    EXPECT_NE(r.lines.at(0)["error"].get<std::string>().find("no shown widget bound to nothing"),
              std::string::npos);
    EXPECT_NE(r.lines.at(1)["error"].get<std::string>().find("Counter is not shown"), std::string::npos);
}

TEST_F(ScenarioRun, DragMovesTheFingerFromHandleToValue) {
    FakeUi fake;
    ui = &fake;
    const ScenarioRunResult r = run(R"([{"scene": "Probe"}, {"drag": "Pad", "value": 0.75}])");
    EXPECT_EQ(r.outcome.failed, 0);
    EXPECT_EQ(fake.asked, std::vector<std::string>{"drag Pad 0.750000"});
    // One frame to put the finger down, kDragFrames to move it and one to lift it. The probe
    // counts the moves separately, so a skipped or doubled step would show.
    EXPECT_EQ(r.frames, 1 + ScenarioRunner::kDragFrames + 1);
    EXPECT_EQ(pad("began"), 1);
    EXPECT_EQ(pad("moved"), ScenarioRunner::kDragFrames);
    EXPECT_EQ(pad("ended"), 1);
}

// The key, tilt and touch steps run no frame themselves; they prepare the input that the first of
// the three following frames reads. Without the frames step the probe would see none of it.
TEST_F(ScenarioRun, RawInputStepsShapeTheNextFrames) {
    const ScenarioRunResult r = run(R"([{"scene": "Probe"}, {"key": "Escape"}, {"tilt": [0.5, 0, -0.8]},
        {"touch": [{"finger": 3, "position": [50, 60], "phase": "began"},
                   {"finger": 4, "position": [70, 80], "phase": "ended"}]},
        {"frames": 3}])");
    EXPECT_EQ(r.outcome.failed, 0);
    EXPECT_EQ(pad("escapeDowns"), 1);
    EXPECT_EQ(pad("escapeHeldFrames"), 1);  // pressed for one frame only
    EXPECT_EQ(pad("began"), 1);             // given touches last one frame
    EXPECT_EQ(pad("ended"), 1);
    // Counts frames that have touches and not fingers, so two fingers in the same frame give 1.
    EXPECT_EQ(pad("touchFrames"), 1);
    EXPECT_FLOAT_EQ(pad("tiltX").get<float>(), 0.5f);  // and the tilt stays
}

// The script opens with a frames step, so firstSceneStep gives -1 and run loads the start scene. A
// later scene that cannot be loaded fails its step, and the last check shows that Second is still
// there.
TEST_F(ScenarioRun, SceneStepsReplaceTheSceneAndReportFailures) {
    const ScenarioRunResult r = run(R"([{"frames": 1}, {"expect": {"scene": "Start"}}, {"scene": "Second"},
        {"expect": {"scene": "Second", "active": {"Gate": true}}}, {"scene": "Nowhere"},
        {"expect": {"scene": "Second"}}])");
    EXPECT_EQ(r.outcome.passed, 3);
    EXPECT_EQ(r.outcome.failed, 1);
    ASSERT_EQ(r.lines.size(), 4u);
    EXPECT_EQ(r.lines[2]["step"], 5);
    EXPECT_NE(r.lines[2]["error"].get<std::string>().find("Nowhere"), std::string::npos) << r.lines[2].dump();
}

// A scene that fails at the very start leaves nothing to run the steps in. The outcome is then
// aborted with a message, and not even the check after it prints a line.
TEST_F(ScenarioRun, ABrokenStartSceneAbortsTheRun) {
    const std::string text = "[{\"scene\": \"" +
                             (fixtureContent() / "broken" / "BadTransform.json").string() +
                             "\"}, {\"expect\": {\"scene\": \"BadTransform\"}}]";
    const ScenarioRunResult r = run(text.c_str());
    EXPECT_TRUE(r.outcome.aborted);
    EXPECT_NE(r.outcome.abortMessage.find("BadTransform.json"), std::string::npos) << r.outcome.abortMessage;
    EXPECT_TRUE(r.lines.empty());
}

// The call step succeeds because the counter takes the message; the load it asks for fails later.
// The only trace is in the log, so nothing counts as failed, and the check searches the log for
// the file, object and field.
TEST_F(ScenarioRun, ALoadThatFailsInAFrameKeepsTheRunGoingInTheOldScene) {
    // As in the window: the error line is logged and the player stays where they were.
    const ScenarioRunResult r =
        run(R"([{"scene": "Probe"}, {"call": {"object": "Counter", "method": "loadScene", "arg": "Broken"}},
                          {"frames": 5},
                          {"expect": {"scene": "Probe", "log": "Broken.json: Counter: ProbeCounter.speed"}}])");
    EXPECT_FALSE(r.outcome.aborted) << r.outcome.abortMessage;
    EXPECT_EQ(r.outcome.passed, 1);
    EXPECT_EQ(r.outcome.failed, 0);
    EXPECT_EQ(r.frames, 5);
}

// Five of the ten frames go to step 2, and the wait of 60 frames gets the other five before the
// limit cuts it off. That step fails and its error lists the steps left out, here only step 4, so
// the final check never counts as passed.
TEST_F(ScenarioRun, TheFrameLimitStopsTheScriptAsAFailure) {
    const ScenarioRunResult r =
        run(R"([{"scene": "Probe"}, {"frames": 5}, {"wait": 1}, {"expect": {"scene": "Probe"}}])", 10);
    EXPECT_EQ(r.frames, 10);
    EXPECT_EQ(r.outcome.passed, 0);
    EXPECT_EQ(r.outcome.failed, 1);
    ASSERT_EQ(r.lines.size(), 1u);
    EXPECT_EQ(r.lines[0]["step"], 3);
    const std::string error = r.lines[0]["error"];
    EXPECT_NE(error.find("frame limit"), std::string::npos) << error;
    EXPECT_NE(error.find("steps 4 to 4 not run"), std::string::npos) << error;
}

}  // namespace
}  // namespace sky
