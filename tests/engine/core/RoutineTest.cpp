// Timed routines: when they resume, and everything that stops them.
#include <stdexcept>

#include "tests/engine/core/CoreFixture.h"

namespace sky::test {
namespace {

/// Counts coroutine frames alive, so a test can see a stopped routine was freed and not leaked.
int liveFrames = 0;
// Held as a local of a coroutine, it is built once the body begins and destroyed when the body
// ends or its suspended frame is freed. Copying is deleted because a copy would skip the increment
// but still run the decrement.
struct FrameSentinel {
    FrameSentinel() { ++liveFrames; }
    ~FrameSentinel() { --liveFrames; }
    FrameSentinel(const FrameSentinel&) = delete;
};

// The three records belong to the Runner and not to a routine, so ticks is the sum over all loops
// running on it.
class Runner : public Behaviour {
  public:
    std::vector<std::int64_t> resumedAt;
    int ticks = 0;
    std::vector<std::string> trace;

    // The awaiter is taken by value so that it lives in the coroutine's frame during the
    // suspension; a reference to a caller's temporary would dangle by the time the wait ends.
    Routine waitOnce(WaitAwaiter wait) {
        co_await wait;
        resumedAt.push_back(Time::frameCount());
    }
    /// Counts one tick per frame, for ever.
    Routine loop() {
        FrameSentinel alive;
        while (true) {
            ++ticks;
            co_await nextFrame();
        }
    }
    // Not a coroutine itself: it hands on the one that loop creates, so there is a single frame
    // and a single sentinel per start.
    Routine blink() { return loop(); }
    // The stop is requested from inside the running body, which carries on to its next co_await
    // and is not resumed from there. The name has to match the one given at the start.
    Routine stopsItself() {
        FrameSentinel alive;
        co_await nextFrame();
        ++ticks;
        stopRoutine("self");
        co_await nextFrame();
        ++ticks;  // never reached
    }
    Routine inner() {
        note("i0");
        co_await nextFrame();
        note("i1");
        co_await nextFrame();
        note("i2");
    }
    Routine outer() {
        note("o0");
        co_await nextFrame();
        note("o1");
        // inner is started, not awaited, so from here the two routines advance independently.
        startRoutine(inner(), "inner");
        note("o2");
        co_await nextFrame();
        note("o3");
    }
    Routine throwsAfterAWait() {
        FrameSentinel alive;
        co_await nextFrame();
        throw std::runtime_error("routine boom");
    }
    // The co_return is never reached, but it makes this function a coroutine. Without it the
    // exception would leave the plain call, before startRoutine was even entered.
    Routine throwsAtOnce() {
        throw std::runtime_error("early boom");
        co_return;
    }

  private:
    void note(const char* what) { trace.push_back(std::to_string(Time::frameCount()) + ":" + what); }
};

void registerRunner() {
    // Two names are bound to one method, so a test can tell stopping by name from stopping by
    // function.
    if (TypeRegistry::has<Runner>()) return;
    TypeRegistry::add<Runner>("Runner").routine("blink", &Runner::blink).routine("beep", &Runner::blink);
}

class RoutineTest : public CoreTest {
  protected:
    void SetUp() override {
        CoreTest::SetUp();
        registerRunner();
        // The counter is global, so it is set back here to keep a leak in one test from failing
        // the next.
        liveFrames = 0;
    }
    // The base class ends the run first. Several tests finish with loops still going, and their
    // frames must be freed by then for the count to be 0.
    void TearDown() override {
        CoreTest::TearDown();
        EXPECT_EQ(liveFrames, 0) << "a routine's frame outlived the run";
    }
    static Runner* runner(const std::string& name = "R", GameObject* parent = nullptr) {
        GameObject* go = GameObject::create(name);
        if (parent) go->transform().setParent(&parent->transform(), false);
        return go->addComponent<Runner>();
    }
};

using Frames = std::vector<std::int64_t>;

// Started after frame 1 (game and real time 0.1); frames of 0.1 real seconds.
struct WaitCase {
    const char* what;
    WaitAwaiter wait;
    float scale;
    std::int64_t resumeFrame;  // 0: still waiting after 30 frames
};

TEST_F(RoutineTest, ResumesWhenItsWaitHasElapsed) {
    // At scale 1 the wait ends at game time 0.1 + 0.22 = 0.32: frame 3 is at 0.3, so frame 4
    // resumes it. At scale 0.5 each frame adds 0.05, giving 0.30 in frame 5 and 0.35 in frame 6.
    // Real seconds ignore the scale and give frame 4 each time.
    const WaitCase cases[] = {
        {"game seconds, scale 1", seconds(0.22f), 1.0f, 4},
        {"game seconds, scale 0.5", seconds(0.22f), 0.5f, 6},
        {"game seconds, scale 0", seconds(0.22f), 0.0f, 0},
        {"zero game seconds still waits a frame", seconds(0), 1.0f, 2},
        {"real seconds, scale 0", realSeconds(0.22f), 0.0f, 4},
        {"real seconds, scale 0.5", realSeconds(0.22f), 0.5f, 4},
        {"next frame, scale 1", nextFrame(), 1.0f, 2},
        {"next frame, scale 0", nextFrame(), 0.0f, 2},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        Runtime::startApplication();
        Runner* r = runner();
        frames(1);
        Time::setTimeScale(k.scale);
        r->startRoutine(r->waitOnce(k.wait), "wait");
        EXPECT_TRUE(r->isRoutineRunning("wait"));
        frames(30);
        EXPECT_EQ(r->resumedAt, k.resumeFrame ? Frames{k.resumeFrame} : Frames{});
        EXPECT_EQ(r->isRoutineRunning("wait"), k.resumeFrame == 0);
    }
}

TEST_F(RoutineTest, AWaitBegunInAFrameNeverEndsInThatFrame) {
    Probe* starter = probeOn("S");
    Runner* r = starter->gameObject().addComponent<Runner>();
    // Both waits begin inside the update of frame 2. Zero seconds have already passed at that
    // moment, yet the routine must not resume until frame 3, just like nextFrame.
    starter->duringUpdate = [r](Probe&) {
        if (Time::frameCount() != 2) return;
        r->startRoutine(r->waitOnce(nextFrame()));
        r->startRoutine(r->waitOnce(seconds(0)));
    };
    frames(4);
    EXPECT_EQ(r->resumedAt, (Frames{3, 3}));
}

TEST_F(RoutineTest, StopByNameStopsOnlyThatName) {
    Runner* r = runner();
    Runner* other = runner("Other");
    ASSERT_TRUE(r->startRoutine("blink"));
    ASSERT_TRUE(r->startRoutine("blink"));
    ASSERT_TRUE(r->startRoutine("beep"));
    ASSERT_TRUE(other->startRoutine("blink"));
    frames(2);
    EXPECT_EQ(r->ticks, 9);  // three routines, each ticking at start and in two frames
    r->stopRoutine("blink");
    EXPECT_FALSE(r->isRoutineRunning("blink"));
    EXPECT_TRUE(r->isRoutineRunning("beep"));
    EXPECT_TRUE(other->isRoutineRunning("blink"));
    frames(2);
    // Only beep still ticks on r, adding 2 to the 9. The other runner was never stopped: one tick
    // at the start and four frames make 5.
    EXPECT_EQ(r->ticks, 11);
    EXPECT_EQ(other->ticks, 5);
    EXPECT_EQ(liveFrames, 2);  // the stopped ones are freed

    r->stopAllRoutines();
    frames(1);
    EXPECT_EQ(r->ticks, 11);
    // With beep stopped too, the blink of the other runner is all that is left.
    EXPECT_EQ(Scheduler::runningRoutines(), 1u);
}

struct StopCase {
    const char* what;
    // Called with false to switch off and later with true to switch back on.
    std::function<void(GameObject& parent, Runner& r, bool on)> toggle;
    bool keepsRunning;
};

TEST_F(RoutineTest, DeactivationStopsRoutinesButDisablingDoesNot) {
    const StopCase cases[] = {
        {"behaviour disabled", [](GameObject&, Runner& r, bool on) { r.setEnabled(on); }, true},
        {"object deactivated", [](GameObject&, Runner& r, bool on) { r.gameObject().setActive(on); }, false},
        {"parent deactivated", [](GameObject& p, Runner&, bool on) { p.setActive(on); }, false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        Runtime::startApplication();
        GameObject* parent = GameObject::create("P");
        Runner* r = runner("R", parent);
        ASSERT_TRUE(r->startRoutine("blink"));
        frames(1);
        k.toggle(*parent, *r, false);
        frames(2);
        k.toggle(*parent, *r, true);  // coming back does not restart it
        frames(2);
        // A surviving loop ticks once at the start and in 1 + 2 + 2 frames, which makes 6. A
        // stopped one keeps its 2, from the start and the first frame, even after reactivation.
        EXPECT_EQ(r->ticks, k.keepsRunning ? 6 : 2);
        EXPECT_EQ(r->isRoutineRunning("blink"), k.keepsRunning);
        EXPECT_EQ(liveFrames, k.keepsRunning ? 1 : 0);
    }
}

TEST_F(RoutineTest, DestroyStopsAndFreesRoutines) {
    const struct {
        const char* what;
        std::function<void(GameObject& parent, Runner& r)> destroy;
    } cases[] = {
        {"component", [](GameObject&, Runner& r) { Runtime::destroy(&r); }},
        {"object", [](GameObject&, Runner& r) { Runtime::destroy(&r.gameObject()); }},
        {"parent", [](GameObject& p, Runner&) { Runtime::destroy(&p); }},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        Runtime::startApplication();
        GameObject* parent = GameObject::create("P");
        Runner* r = runner("R", parent);
        // Lives outside the destroyed tree, to show that the cleanup takes only the routines of
        // what was destroyed. Its 5 ticks are the start and 1 + 1 + 2 frames.
        Runner* bystander = runner("B");
        ASSERT_TRUE(r->startRoutine("blink"));
        ASSERT_TRUE(bystander->startRoutine("blink"));
        frames(1);
        k.destroy(*parent, *r);
        frames(1);  // still ticks in the frame of the request; gone at its end
        EXPECT_EQ(Scheduler::runningRoutines(), 1u);
        EXPECT_EQ(liveFrames, 1);
        frames(2);
        EXPECT_EQ(bystander->ticks, 5);
    }
}

TEST_F(RoutineTest, ARoutineCanStopItself) {
    Runner* r = runner();
    r->startRoutine(r->stopsItself(), "self");
    frames(4);
    EXPECT_EQ(r->ticks, 1);
    EXPECT_FALSE(r->isRoutineRunning("self"));
    // The frame is freed although the stop came from code running in that same frame.
    EXPECT_EQ(liveFrames, 0);
}

TEST_F(RoutineTest, ARoutineStartedInsideAnotherRunsToItsFirstWaitAtOnce) {
    Runner* r = runner();
    // Enough sleepers that the routine list has to grow while the outer routine runs.
    for (int i = 0; i < 300; ++i) r->startRoutine(r->waitOnce(seconds(1000)), "sleeper");
    frames(1);
    r->startRoutine(r->outer(), "outer");
    frames(4);
    // i0 stands between o1 and o2 because startRoutine runs the new routine up to its first wait
    // before it returns. In frame 3 outer resumes ahead of inner, in the order they were started.
    const std::vector<std::string> want = {"1:o0", "2:o1", "2:i0", "2:o2", "3:o3", "3:i1", "4:i2"};
    EXPECT_EQ(r->trace, want);
    EXPECT_FALSE(r->isRoutineRunning("inner"));
    EXPECT_FALSE(r->isRoutineRunning("outer"));
}

TEST_F(RoutineTest, AnExceptionIsOneErrorLineAndStopsOnlyThatRoutine) {
    Runner* r = runner();
    Probe* p = probeOn("P");
    ASSERT_TRUE(r->startRoutine("blink"));
    r->startRoutine(r->throwsAfterAWait(), "thrower");
    EXPECT_NO_THROW(frames(3));
    EXPECT_EQ(Log::errorCount(), 1u);
    EXPECT_TRUE(Log::containsError("routine boom"));
    EXPECT_FALSE(r->isRoutineRunning("thrower"));
    // The loop on the same behaviour is untouched by the exception: one tick at the start and
    // three frames. The probe likewise gets its update in all three.
    EXPECT_EQ(r->ticks, 4);
    EXPECT_EQ(only(takeLog(), "update").size(), 3u);
    (void)p;

    // The body runs to its first wait inside startRoutine, so this exception arises during the
    // call itself. It must still end as a log line and not reach the caller.
    EXPECT_NO_THROW(r->startRoutine(r->throwsAtOnce(), "early"));
    EXPECT_EQ(Log::errorCount(), 2u);
    EXPECT_TRUE(Log::containsError("early boom"));
    EXPECT_FALSE(r->isRoutineRunning("early"));
}

TEST_F(RoutineTest, RefusedStartsAreErrorLines) {
    Runner* r = runner();
    EXPECT_FALSE(r->startRoutine("nope"));
    EXPECT_TRUE(Log::containsError("nope"));

    r->gameObject().setActive(false);
    // The coroutine object already exists when the inactive object refuses it. Ticks staying at 0
    // shows that its body never began.
    r->startRoutine(r->loop(), "offline");
    EXPECT_FALSE(r->isRoutineRunning("offline"));
    EXPECT_EQ(r->ticks, 0);
    EXPECT_EQ(Log::errorCount(), 2u);
    EXPECT_TRUE(Log::containsError("offline"));
    EXPECT_EQ(liveFrames, 0);
}

}  // namespace
}  // namespace sky::test
