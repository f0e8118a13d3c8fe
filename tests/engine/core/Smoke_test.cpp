/*
 * Runs one component through its whole life and checks the exact order of its calls. Recorder
 * writes each callback into a log the test lends it, while a delayed call and a routine run beside
 * the updates. Five frames pass, then the object is destroyed and a sixth frame finishes it off.
 */
#include <gtest/gtest.h>

#include "engine/core/Core.h"

namespace sky {
namespace {

struct Recorder : Behaviour {
    // Borrowed from the running test; while null, note writes nothing.
    static inline std::vector<std::string>* log = nullptr;
    int calls = 0;
    void note(const char* what) {
        if (log) log->push_back(gameObject().name() + ":" + what);
    }
    void awake() override { note("awake"); }
    void onEnable() override { note("onEnable"); }
    void start() override { note("start"); }
    void update() override { note("update"); }
    void onDisable() override { note("onDisable"); }
    void onDestroy() override { note("onDestroy"); }
    void ping() { ++calls; }
    Routine wait() {
        note("r0");
        co_await seconds(0.05f);
        note("r1");
    }
};

void registerRecorder() {
    TypeRegistry::add<Recorder>("SmokeRecorder")
        .method("ping", &Recorder::ping)
        .routine("wait", &Recorder::wait);
}

TEST(CoreSmoke, LifecycleCallsAndRoutines) {
    Runtime::startApplication();
    registerRecorder();
    std::vector<std::string> log;
    Recorder::log = &log;
    GameObject* a = GameObject::create("A");
    auto* r = a->addComponent<Recorder>();
    r->invoke("ping", 0.03f);
    EXPECT_TRUE(r->startRoutine("wait"));
    for (int i = 0; i < 5; ++i) Runtime::frame(1.0f / 60);
    EXPECT_EQ(r->calls, 1);
    Ref<Recorder> ref(r);
    Runtime::destroy(a);
    Runtime::frame(1.0f / 60);
    EXPECT_FALSE(ref);
    // The routine runs up to its wait inside startRoutine, so r0 precedes start. Three frames of
    // 1/60 s make 0.05 s, which puts r1 after the third update. The destroyed object still gets
    // its sixth update before onDisable.
    const std::vector<std::string> want = {"A:awake",  "A:onEnable",  "A:r0",       "A:start",  "A:update",
                                           "A:update", "A:update",    "A:r1",       "A:update", "A:update",
                                           "A:update", "A:onDisable", "A:onDestroy"};
    EXPECT_EQ(log, want);
    // The vector is local to this test, so the static pointer must not outlive it.
    Recorder::log = nullptr;
}

}  // namespace
}  // namespace sky
