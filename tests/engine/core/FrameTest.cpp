// The phases of one frame, fixed physics steps and game time.
#include <algorithm>
#include <cmath>
#include <limits>

#include "tests/engine/core/CoreFixture.h"

namespace sky::test {
namespace {

using Log_ = std::vector<std::string>;

class RecordingService : public FrameService {
  public:
    int steps = 0;
    void sceneChange() override { hookLog().push_back("svc:sceneChange"); }
    void sampleInput(float) override { hookLog().push_back("svc:sampleInput"); }
    // Each step must be handed the fixed step length, whatever the frame time was.
    void physicsStep(float fixedDt) override {
        ++steps;
        EXPECT_FLOAT_EQ(fixedDt, Time::fixedDeltaTime());
        hookLog().push_back("svc:physicsStep");
    }
    void beforeUpdate() override { hookLog().push_back("svc:beforeUpdate"); }
    void afterCalls() override { hookLog().push_back("svc:afterCalls"); }
    void render() override { hookLog().push_back("svc:render"); }
    void endFrame() override { hookLog().push_back("svc:endFrame"); }
};

class FrameTest : public CoreTest {
  protected:
    void SetUp() override {
        CoreTest::SetUp();
        Runtime::addService(&service);
    }
    void TearDown() override {
        // The runtime holds a pointer to a fixture member, and services stay listed across
        // startApplication (the physics test below relies on that), so this one must be taken off
        // before the fixture is destroyed.
        Runtime::removeService(&service);
        CoreTest::TearDown();
    }
    RecordingService service;
};

TEST_F(FrameTest, PhasesRunInOrder) {
    Probe* p = probeOn("P");
    ASSERT_TRUE(p->startRoutine("pulse"));
    p->invoke("mark", 0);
    // Destroying in update only marks the object: its call, routine and lateUpdate still run in
    // this frame, and onDisable and onDestroy come after render, just before endFrame.
    p->duringUpdate = [](Probe& self) { Runtime::destroy(&self.gameObject()); };
    // Drops the awake and onEnable entries made while setting up, so the list below holds one
    // frame only.
    takeLog();
    Runtime::frame(0.02f);
    const Log_ want = {"svc:sceneChange",  "svc:sampleInput", "P:start",    "svc:physicsStep",
                       "svc:beforeUpdate", "P:update",        "P:mark",     "P:routine",
                       "svc:afterCalls",   "P:lateUpdate",    "svc:render", "P:onDisable",
                       "P:onDestroy",      "svc:endFrame"};
    EXPECT_EQ(takeLog(), want);
    EXPECT_EQ(Runtime::phase(), FramePhase::Idle);
}

// A service that reaches through a handle to something gone costs one error line a frame, and the
// services after it and the behaviours still run.
TEST_F(FrameTest, AThrowingServiceIsOneErrorLineAndTheFrameGoesOn) {
    struct Dangling : FrameService {
        Ref<Transform> target;
        void beforeUpdate() override { (void)target->position(); }
    } dangling;
    GameObject* gone = GameObject::create("Gone");
    dangling.target = &gone->transform();
    Runtime::destroy(gone);
    // Destruction takes effect at the end of a frame, so one has to pass before the handle is
    // absent.
    Runtime::frame(0.02f);
    // Taking the recorder off and adding it again puts it behind the faulty service. A pass that
    // stopped at the throw would then lose its svc:beforeUpdate entries.
    Runtime::removeService(&service);
    Runtime::addService(&dangling);
    Runtime::addService(&service);
    probeOn("P");
    Log::clear();
    takeLog();
    EXPECT_NO_THROW(frames(3, 0.02f));
    Runtime::removeService(&dangling);
    EXPECT_EQ(Log::errorCount(), 3u);
    EXPECT_TRUE(
        Log::containsError("CORE: frame service beforeUpdate threw: absent Ref<Transform> dereferenced"));
    const Log_ log = takeLog();
    EXPECT_EQ(std::count(log.begin(), log.end(), "svc:beforeUpdate"), 3);
    EXPECT_EQ(std::count(log.begin(), log.end(), "P:update"), 3);
}

// Services that join while the frame walks the list (a lazily made one, say) must not break the walk.
TEST_F(FrameTest, AServiceAddedDuringAPhaseJoinsThatPassSafely) {
    struct Counter : FrameService {
        int inputs = 0;
        void sampleInput(float) override { ++inputs; }
    };
    struct Adder : FrameService {
        std::vector<Counter>* joiners = nullptr;
        void sampleInput(float) override {
            // This runs in both frames, so in the second each joiner is added while already
            // listed. The expected count of 2 shows that this gives no second entry: one call in
            // the pass it joined, one in the next frame.
            for (Counter& c : *joiners) Runtime::addService(&c);
        }
    };
    // Sized once and not grown afterwards, as the runtime is given the addresses of the elements.
    std::vector<Counter> joiners(64);  // enough to make the list grow
    Adder adder;
    adder.joiners = &joiners;
    Runtime::addService(&adder);
    Runtime::frame(0.02f);
    Runtime::frame(0.02f);
    // The joiners and the adder are locals, so they leave the runtime's list before they go out of
    // scope.
    for (Counter& c : joiners) Runtime::removeService(&c);
    Runtime::removeService(&adder);
    for (const Counter& c : joiners) EXPECT_EQ(c.inputs, 2);
}

struct StepCase {
    float dt;
    float scale;
    int frames;
    // Total over all frames of the case, in steps of 0.02 s. Ten frames of 0.05 s are 0.5 s, so 25
    // steps; two of 0.01 s add up to one, as the remainder is carried over. A frame of 1 s counts
    // as 0.333 s and gives 16, and three give 48, not 49, because the carried remainder falls
    // under the same cap.
    int steps;
};

TEST_F(FrameTest, PhysicsTakesFixedStepsOfGameTime) {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInf = std::numeric_limits<float>::infinity();
    // A stall reads as a frame of 0.333 s; a bad frame time as none. Catch-up is held to 0.333 s too.
    const StepCase cases[] = {
        {0.02f, 1, 1, 1}, {0.01f, 1, 1, 0}, {0.01f, 1, 2, 1}, {0.05f, 1, 10, 25},    {1.0f / 60, 1, 60, 50},
        {1.0f, 1, 1, 16}, {1.0f, 1, 3, 48}, {0.1f, 0, 10, 0}, {0.04f, 0.5f, 10, 10}, {0.02f, 2, 5, 10},
        {0.2f, 2, 1, 16}, {-0.1f, 1, 3, 0}, {kNaN, 1, 3, 0},  {kInf, 1, 3, 0},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(::testing::Message() << "dt " << k.dt << " scale " << k.scale << " frames " << k.frames);
        // Clears the clock and the carried remainder of the previous case. It also sets the time
        // scale back to 1, so the scale has to be set after it.
        Runtime::startApplication();
        Time::setTimeScale(k.scale);
        service.steps = 0;
        frames(k.frames, k.dt);
        // The finite check must come first: clamp would pass NaN through and turn infinity into
        // 0.333, where a frame of no time is expected.
        const float real = std::isfinite(k.dt) ? std::clamp(k.dt, 0.0f, 0.333f) : 0.0f;
        EXPECT_EQ(service.steps, k.steps);
        EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), real);
        // Game time itself is not capped again after scaling: 0.2 s at scale 2 gives a delta of
        // 0.4 s, although physics catches up only 0.333 s of it in 16 steps.
        EXPECT_FLOAT_EQ(Time::deltaTime(), real * k.scale);
        EXPECT_NEAR(Time::time(), double(real) * k.scale * k.frames, 1e-5);
        EXPECT_NEAR(Time::unscaledTime(), double(real) * k.frames, 1e-5);
        EXPECT_EQ(Time::frameCount(), k.frames);
    }
    hookLog().clear();
}

TEST_F(FrameTest, BadTimeScalesAreRefused) {
    // A value other than the default 1, so a refusal that reset the scale instead of keeping it
    // would show.
    Time::setTimeScale(0.5f);
    for (float bad :
         {-1.0f, -0.0001f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        Log::clear();
        Time::setTimeScale(bad);
        EXPECT_EQ(Time::timeScale(), 0.5f) << bad;
        EXPECT_EQ(Log::errorCount(), 1u) << bad;
    }
    Runtime::startApplication();
    EXPECT_EQ(Time::timeScale(), 1.0f);  // a fresh run starts at full speed
}

}  // namespace
}  // namespace sky::test
