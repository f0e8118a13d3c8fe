/*
 * Runs the headless runner and the front end inside the test process and judges them by exit
 * status, output lines and error text. In the Headless tests, each test fills `options` and
 * `hooks`, then calls `run()`, which hands both to `runHeadless` and collects the two streams into
 * a Result. Options stay set between runs of one test, so a later run builds on the earlier ones.
 * The status is 0 for a good run, 1 for a failed check or a monkey that met a problem, and 2 for a
 * run that was refused or could not start. The watchdog and front end tests at the end do without
 * the fixture.
 */
#include <chrono>
#include <fstream>
#include <ostream>
#include <thread>

#include "app/AppHooks.h"
#include "app/Autopilot.h"
#include "app/FrameWatchdog.h"
#include "app/FrontEnd.h"
#include "app/HeadlessRunner.h"
#include "engine/core/Time.h"
#include "tests/app/AppTest.h"

namespace sky {
namespace {

struct Result {
    int status = -1;
    std::vector<std::string> out;
    std::string err;
};

// Googletest builds a new fixture for each test, so options and hooks set in one test do not reach
// the next.
class Headless : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        options.headless = true;
    }

    // Uses options and hooks as they stand at the call. The streams are new each time, so a second
    // run in a test never sees the first one's output.
    Result run() {
        std::ostringstream out, err;
        Result r;
        r.status = runHeadless(options, hooks, out, err);
        r.out = linesOf(out.str());
        r.err = err.str();
        return r;
    }

    // The file name is fixed, so a second script in the same test replaces the first. The stream
    // is a temporary that closes at the end of its statement, so the text is on disk before the
    // path is returned.
    std::filesystem::path script(const std::string& text) {
        const auto file = testFolder() / "script.json";
        std::ofstream(file) << text;
        return file;
    }

    // Parses without exceptions: a last line that is no JSON gives a discarded value. With no
    // output at all, the failure is recorded and a null value returned, since `back()` on an empty
    // vector is undefined.
    static Json lastLine(const Result& r) {
        EXPECT_FALSE(r.out.empty());
        return r.out.empty() ? Json() : Json::parse(r.out.back(), nullptr, false);
    }

    AppHooks hooks;
};

TEST_F(Headless, TheReportIsTheLastLine) {
    options.frames = 5;
    options.report = true;
    Prefs::setInt("kept", 1);  // dropped: the run opens the preferences afresh
    const Result r = run();
    EXPECT_EQ(r.status, 0) << r.err;
    const Json report = lastLine(r);
    EXPECT_EQ(report["scene"], "Start");
    EXPECT_EQ(report["frames"], 5);
    EXPECT_EQ(report["outcome"], "none");
    EXPECT_TRUE(report["prefs"].is_object());
}

// The options pile up, which shows their precedence: first nothing is set, then 0.5 s at 30 fps
// gives 15 frames, then `frames = 4` wins although `seconds` is still set.
TEST_F(Headless, RunLengthComesFromTheLimitsOrTheDefault) {
    options.report = true;
    EXPECT_EQ(lastLine(run())["frames"], AppOptions::kDefaultFrames);
    options.fps = 30;
    options.seconds = 0.5;
    EXPECT_EQ(lastLine(run())["frames"], 15);
    options.frames = 4;
    EXPECT_EQ(lastLine(run())["frames"], 4);
    // Reads the clock as the last run left it; that run still had fps 30.
    EXPECT_NEAR(Time::unscaledDeltaTime(), 1 / 30.f, 1e-7);
}

TEST_F(Headless, AScriptRunsAsLongAsItsSteps) {
    options.script = script(
        R"([{"scene": "Probe"}, {"frames": 12}, {"expect": {"field": {"ProbeCounter.updates": 12}}}])");
    options.report = true;
    const Result r = run();
    EXPECT_EQ(r.status, 0) << r.err;
    // Guards the `size() - 2` index below. The report takes the last line, so the summary of the
    // checks is the one before it.
    ASSERT_GE(r.out.size(), 3u);
    EXPECT_EQ(r.out[r.out.size() - 2], "1 passed, 0 failed");
    EXPECT_EQ(lastLine(r)["frames"], 12);
    EXPECT_EQ(lastLine(r)["scene"], "Probe");
}

// The pose held by default, about (0, -0.94, -0.34), has a length near 1 and leans some 20 degrees
// from upright. The tilt step then replaces it, and the second expect sees the new values.
TEST_F(Headless, WithoutATiltStepTheDeviceIsHeldInTheHands) {
    // Read flat, (0, 0, -1), the pad takes it as nose down and the aircraft dives into the runway.
    options.script = script(R"([{"scene": "Probe"}, {"frames": 2},
        {"expect": {"field": {"ProbeInput.tiltX": 0, "ProbeInput.tiltY": {"approx": -0.94, "tol": 0.001},
                              "ProbeInput.tiltZ": {"approx": -0.34, "tol": 0.001}}}},
        {"tilt": [0, 0, -1]}, {"frames": 2},
        {"expect": {"field": {"ProbeInput.tiltY": 0, "ProbeInput.tiltZ": -1}}}])");
    const Result r = run();
    EXPECT_EQ(r.status, 0) << r.err;
    ASSERT_FALSE(r.out.empty());
    EXPECT_EQ(r.out.back(), "2 passed, 0 failed");
}

// The script names no scene, so it plays in Start: the first expect fails and the second is still
// run and counted.
TEST_F(Headless, AFailedCheckGivesStatusOne) {
    options.script = script(R"([{"expect": {"scene": "Probe"}}, {"expect": {"scene": "Start"}}])");
    const Result r = run();
    EXPECT_EQ(r.status, 1);
    ASSERT_FALSE(r.out.empty());
    EXPECT_EQ(r.out.back(), "1 passed, 1 failed");
}

// The file is read only after the run has returned. The fallback of 0 cannot pass for 13000, so a
// missing key fails the test.
TEST_F(Headless, PrefsSetByTheScriptAreSavedAtTheEnd) {
    options.script = script(R"([{"prefs": {"set": {"p_Cash": 13000}}}])");
    EXPECT_EQ(run().status, 0);
    std::ifstream in(options.prefs);
    EXPECT_EQ(Json::parse(in, nullptr, false).value("p_Cash", 0), 13000);
}

// The first step is good and a report is asked for, yet nothing is printed: the whole script is
// checked before its first step runs. Steps are counted from 1 in the message.
TEST_F(Headless, ABadScriptStopsBeforeAnythingRuns) {
    options.script = script(R"([{"frames": 3}, {"expect": {"sceen": "Start"}}])");
    options.report = true;
    const Result r = run();
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.out.empty());
    EXPECT_NE(r.err.find(options.script.string() + ": step 2: "), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("\"sceen\""), std::string::npos) << r.err;
}

TEST_F(Headless, ABrokenStartSceneExitsWithStatusTwo) {
    for (bool scripted : {false, true}) {
        const std::string file = (fixtureContent() / "broken" / "BadTransform.json").string();
        // Just one of the two options names the scene in each turn, so both ways of choosing a
        // start scene are tried on their own.
        options.scene = scripted ? "" : file;
        options.script = scripted ? script("[{\"scene\": \"" + file + "\"}]") : std::filesystem::path();
        const Result r = run();
        EXPECT_EQ(r.status, 2) << scripted;
        EXPECT_NE(r.err.find("BadTransform.json"), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("Ground/Pole"), std::string::npos) << r.err;
    }
}

TEST_F(Headless, AnUnknownStartSceneExitsWithStatusTwo) {
    options.scene = "Nowhere";
    const Result r = run();
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("Nowhere"), std::string::npos) << r.err;
}

// Unlike a broken start scene, a load that fails later is only logged: the script goes on, the
// scene stays Probe and the status is 0.
TEST_F(Headless, ALoadFailingDuringTheRunKeepsThePlayerInTheScene) {
    options.scene = "Probe";
    options.script = script(R"([{"call": {"object": "Counter", "method": "loadScene", "arg": "Broken"}},
        {"frames": 3},
        {"expect": {"scene": "Probe", "log": "Broken.json: Counter: ProbeCounter.speed"}}])");
    const Result r = run();
    EXPECT_EQ(r.status, 0) << r.err;
    ASSERT_FALSE(r.out.empty());
    EXPECT_EQ(r.out.back(), "1 passed, 0 failed");
}

TEST_F(Headless, AutopilotAndScreenshotAreNotRunnableYet) {
    options.autopilot = true;
    Result r = run();
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("--autopilot is not runnable yet"), std::string::npos) << r.err;
    // Switched off again so that the second refusal can only come from the screenshot option. Both
    // are refused here because their hooks are empty.
    options.autopilot = false;
    options.screenshot = testFolder() / "shot.png";
    r = run();
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("--screenshot is not runnable yet"), std::string::npos) << r.err;
}

// Flies nothing; it only records whether the runner engaged it. The tests end the level through
// the report hooks instead.
class CountdownAutopilot : public Autopilot {
  public:
    bool on = false;
    void setEngaged(bool engaged) override { on = engaged; }
    bool engaged() const override { return on; }
};

TEST_F(Headless, WithTheAutopilotTheRunEndsWithTheLevel) {
    CountdownAutopilot pilot;
    hooks.autopilot = &pilot;
    hooks.report.outcome = [] { return std::string(Time::frameCount() >= 42 ? "complete" : "none"); };
    hooks.report.routeItems = [] { return 3; };
    options.autopilot = true;
    options.report = true;
    const Result r = run();
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(pilot.on);
    const Json report = lastLine(r);
    EXPECT_EQ(report["frames"], 42);
    EXPECT_EQ(report["outcome"], "complete");
    EXPECT_EQ(report["items"], 3);

    // 0.25 s at 60 frames a second is 15 frames, well before the outcome at frame 42.
    options.seconds = 0.25;  // or at the limit
    EXPECT_EQ(lastLine(run())["frames"], 15);
}

TEST_F(Headless, TheReportWaitsForTheLevelToHandleItsOutcome) {
    CountdownAutopilot pilot;
    hooks.autopilot = &pilot;
    options.autopilot = true;
    options.report = true;
    hooks.report.outcome = [] { return std::string(Time::frameCount() >= 42 ? "complete" : "none"); };
    // The level pays in frame 45; the report takes the frame after, when what it showed has started.
    hooks.report.handled = [] { return Time::frameCount() >= 45; };
    EXPECT_EQ(lastLine(run())["frames"], 46);

    // A level that never handles it ends the run after ten seconds of frames.
    hooks.report.handled = [] { return false; };
    // Ten seconds at 60 frames a second are 600 frames, counted from the outcome at 42, and the
    // report again takes one frame more: 643.
    EXPECT_EQ(lastLine(run())["frames"], 42 + 600 + 1);

    options.seconds = 0.75;  // the limit still wins
    EXPECT_EQ(lastLine(run())["frames"], 45);
}

TEST_F(Headless, TheScreenshotHookWritesAfterTheLastFrame) {
    // Stays -1 if the hook is never called, which no frame count can match.
    std::int64_t shotAtFrame = -1;
    hooks.screenshot = [&](const std::filesystem::path&, std::string&) {
        shotAtFrame = Time::frameCount();
        return true;
    };
    options.frames = 7;
    options.screenshot = testFolder() / "shot.png";
    EXPECT_EQ(run().status, 0);
    EXPECT_EQ(shotAtFrame, 7);
}

// ---- The monkey ----

struct MonkeyRun {
    const char* scene;
    double seconds;
    int status;
    const char* said;  // in the summary line or the failure
};

// Googletest finds this by argument type and prints the scene's name in failures; without it the
// struct would be shown as raw bytes.
void PrintTo(const MonkeyRun& m, std::ostream* out) {
    *out << m.scene;
}

class MonkeyTest : public Headless, public ::testing::WithParamInterface<MonkeyRun> {};

TEST_P(MonkeyTest, EndsAsTheSceneDeserves) {
    const MonkeyRun& m = GetParam();
    options.scene = m.scene;
    options.seconds = m.seconds;
    options.monkey = 3;
    const Result r = run();
    EXPECT_EQ(r.status, m.status) << r.err;
    // The expected text may be in the summary line or in the error stream, so both are searched as
    // one.
    std::string all = r.err;
    for (const auto& line : r.out) all += line + "\n";
    EXPECT_NE(all.find(m.said), std::string::npos) << all;
    ASSERT_FALSE(r.out.empty());
    EXPECT_TRUE(r.out.back().starts_with("monkey: seed 3: ")) << r.out.back();
}

// At 60 frames a second the 10 s of Ui make the 600 frames in its summary. The scene name becomes
// part of the test name, so it must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Scenes, MonkeyTest,
    ::testing::Values(
        // Buttons, a hold pad and a slider to play with for the whole run.
        MonkeyRun{"Ui", 10, 0, "600 frames, 22 taps"},
        // Nothing to press: a player would be stuck.
        MonkeyRun{"Second", 30, 1, "no shown, usable control for 8 s"},
        // Its one button loads a scene that does not load.
        MonkeyRun{"ToBroken", 30, 1, "Broken.json: Counter: ProbeCounter.speed"},
        // Its one button loads a scene of the build list that has no file yet: nothing more to play.
        MonkeyRun{"ToUnmade", 30, 0, "then it asked for \"Unmade\", not in the content yet"}),
    [](const auto& info) { return std::string(info.param.scene); });

// Both runs share one process, so the equal output also shows that nothing of the first run leaks
// into the second.
TEST_F(Headless, TheSameSeedPlaysTheSameGame) {
    options.scene = "Ui";
    options.seconds = 5;
    options.monkey = 11;
    const Result first = run();
    ASSERT_EQ(first.status, 0) << first.err;
    const Result second = run();
    ASSERT_FALSE(first.out.empty());
    EXPECT_EQ(second.out, first.out);
    options.monkey = 12;
    EXPECT_NE(run().out.back(), first.out.back());
}

TEST(FrameWatchdog, EndsTheProcessWhenAFrameDoesNotReturn) {
    // This style starts the test binary anew for the death test instead of only forking, which
    // matters where threads are involved. The watchdog is built inside the statement, so it ends
    // the child and not the test run.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            FrameWatchdog watchdog(0.1);
            watchdog.beat(41);
            std::this_thread::sleep_for(std::chrono::seconds(5));
        },
        ::testing::ExitedWithCode(1), "skyroute: frame 41 did not return within 0.1 s");
    // Frames that keep coming are let be.
    FrameWatchdog watchdog(0.1);
    // The 30 beats take at least 0.3 s together, three times the limit, so the loop survives only
    // if each beat starts the wait afresh.
    for (int frame = 0; frame < 30; ++frame) {
        watchdog.beat(frame);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

TEST(FrontEnd, WithoutHeadlessTheDesktopIsAsked) {
    const char* argv[] = {"skyroute", "--frames", "3"};
    AppHooks hooks;
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(runSkyroute(3, argv, hooks), 2);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "skyroute: the desktop window is not built yet; use --headless\n");

    // Takes a copy, because the reference given to the hook need not outlive the call.
    AppOptions seen;
    hooks.desktop = [&](const AppOptions& options) {
        seen = options;
        return 0;
    };
    EXPECT_EQ(runSkyroute(3, argv, hooks), 0);
    EXPECT_EQ(seen.frames, 3);
}

TEST(FrontEnd, ABadOptionExitsWithStatusTwo) {
    const char* argv[] = {"skyroute", "--headless", "--fps", "none"};
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(runSkyroute(4, argv, AppHooks{}), 2);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("--fps"), std::string::npos);
}

}  // namespace
}  // namespace sky
