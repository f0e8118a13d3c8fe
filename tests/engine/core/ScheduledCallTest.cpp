// Calls by name after a delay or on a period, in game time.
#include <cmath>
#include <limits>

#include "tests/engine/core/CoreFixture.h"

namespace sky::test {
namespace {

// tick keeps frame numbers, for tests about when a call fires; tock keeps a count, for a second
// call that has to be told apart from it.
class Ticker : public Behaviour {
  public:
    std::vector<std::int64_t> tickFrames;  // frame numbers at which tick ran
    int tocks = 0;
    void tick() { tickFrames.push_back(Time::frameCount()); }
    void tock() { ++tocks; }
    // Cancels its own repeating call while that call is being carried out, so the scheduler has to
    // cope with an entry removed during its run.
    void tickOnceThenStop() {
        tick();
        cancelInvoke("tickOnceThenStop");
    }
};

void registerTicker() {
    // The fixture calls this before each test; the type is added the first time only.
    if (TypeRegistry::has<Ticker>()) return;
    TypeRegistry::add<Ticker>("Ticker")
        .method("tick", &Ticker::tick)
        .method("tock", &Ticker::tock)
        .method("tickOnceThenStop", &Ticker::tickOnceThenStop);
}

class ScheduledCallTest : public CoreTest {
  protected:
    void SetUp() override {
        CoreTest::SetUp();
        registerTicker();
    }
    static Ticker* ticker(const std::string& name = "T") {
        return GameObject::create(name)->addComponent<Ticker>();
    }
};

using Frames = std::vector<std::int64_t>;

// Frames of 0.1 real seconds; the delays sit between frame times so float rounding cannot decide a case.
struct TimingCase {
    float scale;
    float delay;
    float period;  // 0: a single invoke
    int frames;
    Frames fired;
};

TEST_F(ScheduledCallTest, DelaysAndPeriodsCountInGameTime) {
    // A call fires in the first frame whose game time reaches its due time. At scale 0.5 a frame
    // adds 0.05, so a delay of 0.42 is met at 0.45, in frame 9. With delay 0.25 and period 0.3 the
    // due times are 0.25, 0.55, 0.85 and 1.15, met in frames 3, 6, 9 and 12. At scale 0 nothing
    // comes due.
    const TimingCase cases[] = {
        {1.0f, 0.42f, 0, 20, {5}},
        {0.5f, 0.42f, 0, 20, {9}},
        {2.0f, 0.42f, 0, 20, {3}},
        {0.0f, 0.42f, 0, 50, {}},
        {1.0f, 0.25f, 0.3f, 12, {3, 6, 9, 12}},
        {0.5f, 0.22f, 0.3f, 24, {5, 11, 17, 23}},
        {0.0f, 0.1f, 0.3f, 50, {}},
        {1.0f, 0.05f, 0.1f, 4, {1, 2, 3, 4}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "scale " << k.scale << " delay " << k.delay << " period " << k.period);
        Runtime::startApplication();
        Time::setTimeScale(k.scale);
        Ticker* t = ticker();
        if (k.period > 0)
            t->invokeRepeating("tick", k.delay, k.period);
        else
            t->invoke("tick", k.delay);
        frames(k.frames);
        EXPECT_EQ(t->tickFrames, k.fired);
        // A repeating call stays pending after it fires. A single one is pending only while it has
        // not fired, as in the case with scale 0.
        EXPECT_EQ(t->isInvoking("tick"), k.period > 0 || k.fired.empty());
    }
    EXPECT_EQ(Log::errorCount(), 0u);
}

TEST_F(ScheduledCallTest, PendingCallResumesWhenTheScaleComesBack) {
    Ticker* t = ticker();
    t->invoke("tick", 0.25f);
    // Set after the call was scheduled: thirty frames go by without game time, and the call must
    // neither fire nor be lost.
    Time::setTimeScale(0);
    frames(30);
    EXPECT_TRUE(t->tickFrames.empty());
    Time::setTimeScale(1);
    frames(3);  // frame 33 is the third with game time passing: 0.3 ≥ 0.25
    EXPECT_EQ(t->tickFrames, Frames{33});
}

TEST_F(ScheduledCallTest, CancelByNameLeavesTheOthers) {
    Ticker* t = ticker();
    Ticker* other = ticker("Other");
    t->invokeRepeating("tick", 0.05f, 0.1f);
    t->invokeRepeating("tock", 0.05f, 0.1f);
    other->invokeRepeating("tick", 0.05f, 0.1f);
    frames(2);
    // Two ticks have run by now, due at 0.05 and 0.15. The same name on the other ticker and the
    // other name on this one must both survive.
    t->cancelInvoke("tick");
    EXPECT_FALSE(t->isInvoking("tick"));
    EXPECT_TRUE(t->isInvoking("tock"));
    EXPECT_TRUE(other->isInvoking("tick"));
    frames(3);
    EXPECT_EQ(t->tickFrames.size(), 2u);
    EXPECT_EQ(t->tocks, 5);
    EXPECT_EQ(other->tickFrames.size(), 5u);

    // Without a name, all the calls of this behaviour are dropped, but not those of others: the
    // other ticker goes on to 2 + 3 + 2 = 7.
    t->cancelInvoke();
    EXPECT_FALSE(t->isInvoking("tock"));
    EXPECT_TRUE(other->isInvoking("tick"));
    frames(2);
    EXPECT_EQ(t->tocks, 5);
    EXPECT_EQ(other->tickFrames.size(), 7u);
}

TEST_F(ScheduledCallTest, IsInvokingFollowsTheCall) {
    Ticker* t = ticker();
    EXPECT_FALSE(t->isInvoking("tick"));
    t->invoke("tick", 0.15f);
    EXPECT_TRUE(t->isInvoking("tick"));
    EXPECT_FALSE(t->isInvoking("tock"));
    // Game time is 0.1 after this frame, short of 0.15. The next one reaches 0.2 and fires the
    // call.
    frames(1);
    EXPECT_TRUE(t->isInvoking("tick"));
    frames(1);
    EXPECT_EQ(t->tickFrames, Frames{2});
    EXPECT_FALSE(t->isInvoking("tick"));  // a single call is gone once it ran

    // A delay of 0 does not run the method on the spot; it first fires in the next frame, number
    // 3.
    t->invokeRepeating("tickOnceThenStop", 0, 0.1f);
    frames(3);
    EXPECT_EQ(t->tickFrames, (Frames{2, 3}));  // a repeating call that cancels itself runs once
    EXPECT_FALSE(t->isInvoking("tickOnceThenStop"));
}

struct SleepCase {
    const char* what;
    std::function<void(GameObject& parent, Ticker& t)> putToSleep;
};

// Scheduled calls differ from routines here: deactivating the object or its parent does not stop
// them.
TEST_F(ScheduledCallTest, StillFiresWhileDisabledOrInactive) {
    const SleepCase cases[] = {
        {"behaviour disabled", [](GameObject&, Ticker& t) { t.setEnabled(false); }},
        {"object inactive", [](GameObject&, Ticker& t) { t.gameObject().setActive(false); }},
        {"parent inactive", [](GameObject& p, Ticker&) { p.setActive(false); }},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        Runtime::startApplication();
        GameObject* parent = GameObject::create("P");
        Ticker* t = ticker();
        t->transform().setParent(&parent->transform(), false);
        t->invoke("tick", 0.15f);
        t->invokeRepeating("tock", 0.05f, 0.1f);
        k.putToSleep(*parent, *t);
        frames(3);
        EXPECT_EQ(t->tickFrames, Frames{2});
        // The due times 0.05, 0.15 and 0.25 fall in frames 1, 2 and 3, one each.
        EXPECT_EQ(t->tocks, 3);
    }
}

TEST_F(ScheduledCallTest, DroppedWhenTheBehaviourIsDestroyed) {
    Ticker* a = ticker("A");
    Ticker* b = ticker("B");
    Ticker* c = ticker("C");
    // Would come due in frame 4, well within the frames run below, so a call that wrongly survived
    // would have its chance to fire.
    a->invoke("tick", 0.35f);
    a->invokeRepeating("tock", 0.05f, 0.1f);
    b->invokeRepeating("tock", 0.05f, 0.1f);
    c->invokeRepeating("tock", 0.05f, 0.1f);
    Runtime::destroy(a);                 // the component only
    Runtime::destroy(&b->gameObject());  // the whole object
    frames(1);
    EXPECT_EQ(Scheduler::pendingCalls(), 1u);  // c's
    // New behaviours may take the freed slots; they must not inherit the dropped calls.
    Ticker* heir = ticker("Heir");
    GameObject::create("Filler")->addComponent<Ticker>();
    frames(5);
    EXPECT_TRUE(heir->tickFrames.empty());
    EXPECT_EQ(heir->tocks, 0);
    // One tock before the newcomers and five after.
    EXPECT_EQ(c->tocks, 6);
    EXPECT_EQ(Log::errorCount(), 0u);
}

// The name is checked when the call is scheduled, not when it comes due: both error lines appear
// at once, nothing is queued, and the five frames add no more. A direct call by name reports too,
// and returns false.
TEST_F(ScheduledCallTest, UnknownMethodIsAnErrorLineAndNothingElse) {
    Ticker* t = ticker();
    t->invoke("nope", 0.1f);
    t->invokeRepeating("alsoNope", 0.1f, 0.2f);
    EXPECT_EQ(Log::errorCount(), 2u);
    EXPECT_TRUE(Log::containsError("nope"));
    EXPECT_TRUE(Log::containsError("alsoNope"));
    EXPECT_FALSE(t->isInvoking("nope"));
    EXPECT_EQ(Scheduler::pendingCalls(), 0u);
    frames(5);
    EXPECT_EQ(Log::errorCount(), 2u);
    EXPECT_FALSE(t->callMethod("nope"));
    EXPECT_EQ(Log::errorCount(), 3u);
}

TEST_F(ScheduledCallTest, RepeatingWithoutAPositivePeriodIsRefused) {
    // NaN is listed because period <= 0 is false for it; a check in the form !(period > 0) turns
    // away all three.
    for (float period : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        SCOPED_TRACE(period);
        Runtime::startApplication();
        Log::clear();
        Ticker* t = ticker();
        t->invokeRepeating("tick", 0.1f, period);
        EXPECT_EQ(Log::errorCount(), 1u);
        EXPECT_TRUE(Log::containsError("tick"));
        EXPECT_FALSE(t->isInvoking("tick"));
        frames(5);
        EXPECT_TRUE(t->tickFrames.empty());
    }
}

}  // namespace
}  // namespace sky::test
