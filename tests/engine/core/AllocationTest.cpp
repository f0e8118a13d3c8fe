// Steady-state frames allocate nothing: behaviours, pending calls and running routines included.
#include "tests/engine/core/CoreFixture.h"
#include "tests/support/CountingAllocator.h"

namespace sky::test {
namespace {

// Counts with plain integers, because a hook that built strings, as Probe's do, could itself
// allocate.
class Quiet : public Behaviour {
  public:
    int updates = 0;
    int pings = 0;
    int loops = 0;
    void update() override { ++updates; }
    void lateUpdate() override { ++updates; }
    void ping() { ++pings; }
    Routine everyFrame() {
        while (true) {
            ++loops;
            co_await nextFrame();
        }
    }
    Routine everyTenthSecond() {
        while (true) {
            ++loops;
            co_await seconds(0.1f);
        }
    }
};

void registerQuiet() {
    // Types stay registered from one test to the next, so a second SetUp must not add this one
    // again.
    if (TypeRegistry::has<Quiet>()) return;
    TypeRegistry::add<Quiet>("Quiet").method("ping", &Quiet::ping);
}

class AllocationTest : public CoreTest {
  protected:
    void SetUp() override {
        CoreTest::SetUp();
        registerQuiet();
    }
};

TEST_F(AllocationTest, FramesWithBehavioursAndCallsAllocateNothing) {
    std::vector<Quiet*> all;
    for (int i = 0; i < 200; ++i) {
        GameObject* go = GameObject::create("Q" + std::to_string(i));
        // One object in ten, from index 5 on, hangs under the one before it, so nested transforms
        // are covered too.
        if (i % 10 == 5) go->transform().setParent(&all.back()->transform(), false);
        all.push_back(go->addComponent<Quiet>());
    }
    // Due at 0.05 s, 0.15 s and so on, half a frame away from each frame's time, so rounding
    // cannot move a call into another frame.
    for (int i = 0; i < 50; ++i) all[i]->invokeRepeating("ping", 0.05f, 0.1f);   // fire every frame
    for (int i = 50; i < 100; ++i) all[i]->invokeRepeating("ping", 1e6f, 1e6f);  // stay pending
    // Three uncounted frames first, so that one-time work such as the start hooks is over before
    // counting begins.
    frames(3, 0.1f);
    std::size_t n;
    {
        AllocationCounter counter;
        frames(20, 0.1f);
        n = counter.count();
    }
    EXPECT_EQ(n, 0u);
    // 3 + 20 frames with one ping each, and two updates each, as update and lateUpdate both count.
    EXPECT_EQ(all[0]->pings, 23);
    EXPECT_EQ(all[199]->updates, 46);
}

TEST_F(AllocationTest, ResumingRoutinesAllocatesNothing) {
    Quiet* q = GameObject::create("Q")->addComponent<Quiet>();
    q->startRoutine(q->everyFrame(), "short");
    q->startRoutine(q->everyTenthSecond(), "short2");
    // Names past the small-string buffer: a copy of the name would reach the heap.
    q->startRoutine(q->everyFrame(), "rotateTheCameraAroundTheIsland");
    q->startRoutine(q->everyTenthSecond(), "blinkTheLandingLightsWhileLow");
    frames(3, 0.1f);
    std::size_t n;
    {
        AllocationCounter counter;
        frames(20, 0.1f);
        n = counter.count();
    }
    EXPECT_EQ(n, 0u);
    // Four routines, each with one pass when started and one in each of the 23 frames.
    EXPECT_EQ(q->loops, 4 * 24);
}

}  // namespace
}  // namespace sky::test
