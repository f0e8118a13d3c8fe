// A hook or a call by name that throws costs one error line; the frame goes on with everyone else.
#include <algorithm>
#include <stdexcept>

#include "tests/engine/core/CoreFixture.h"

namespace sky::test {
namespace {

class Faulty : public Probe {
  public:
    /// The hook or method that throws; set before the behaviour is made, as awake runs at once.
    static inline std::string throwIn;

    void awake() override {
        hook("awake", [this] { Probe::awake(); });
    }
    void onEnable() override {
        hook("onEnable", [this] { Probe::onEnable(); });
    }
    void start() override {
        hook("start", [this] { Probe::start(); });
    }
    void update() override {
        hook("update", [this] { Probe::update(); });
    }
    void lateUpdate() override {
        hook("lateUpdate", [this] { Probe::lateUpdate(); });
    }
    void onDisable() override {
        hook("onDisable", [this] { Probe::onDisable(); });
    }
    void onDestroy() override {
        hook("onDestroy", [this] { Probe::onDestroy(); });
    }
    void poke() {
        hook("poke", [this] { note("poke"); });
    }

  private:
    template <class Fn>
    void hook(const char* name, Fn&& record) {
        record();
        if (throwIn == name) throw std::runtime_error(std::string("boom in ") + name);
    }
};

void registerFaulty() {
    if (TypeRegistry::has<Faulty>()) return;
    TypeRegistry::add<Faulty>("Faulty").method("poke", &Faulty::poke);
}

class HookErrorTest : public CoreTest {
  protected:
    void SetUp() override {
        CoreTest::SetUp();
        registerFaulty();
    }
    void TearDown() override {
        Faulty::throwIn.clear();
        CoreTest::TearDown();
    }
};

struct HookCase {
    const char* hook;
    std::size_t errors;  // how often the scenario below reaches that hook
};

// Faulty "F" is made before the healthy probe "N", so a fault that ends the pass early shows.
TEST_F(HookErrorTest, AThrowingHookIsAnErrorLineAndTheRestRuns) {
    const HookCase cases[] = {
        {"awake", 1},      {"onEnable", 1},  {"start", 1},     {"update", 2},
        {"lateUpdate", 2}, {"onDisable", 1}, {"onDestroy", 1},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.hook);
        Runtime::startApplication();
        Log::clear();
        hookLog().clear();
        Faulty::throwIn = k.hook;
        EXPECT_NO_THROW({
            GameObject* f = GameObject::create("F");
            f->addComponent<Faulty>();
            probeOn("N");
            frames(2);
            f->setActive(false);
            Runtime::destroy(f);
            frames(1);
        });
        EXPECT_EQ(Log::errorCount(), k.errors);
        EXPECT_TRUE(Log::containsError("F")) << "the error line names the object";
        EXPECT_TRUE(Log::containsError(std::string("boom in ") + k.hook));
        // The healthy probe missed nothing.
        const auto log = takeLog();
        for (const char* hook : {"awake", "onEnable", "start", "update", "lateUpdate"}) {
            const auto seen = only(log, hook);
            EXPECT_EQ(std::count(seen.begin(), seen.end(), std::string("N:") + hook),
                      std::string(hook).ends_with("pdate") ? 3 : 1)
                << hook;
        }
    }
}

struct CallCase {
    const char* what;
    std::function<void(Faulty& f)> call;
};

TEST_F(HookErrorTest, AThrowingMethodCalledByNameIsAnErrorLine) {
    const CallCase cases[] = {
        {"callMethod", [](Faulty& f) { f.callMethod("poke"); }},
        {"sendMessage", [](Faulty& f) { sendMessage(f.gameObject(), "poke"); }},
        {"broadcastMessage", [](Faulty& f) { broadcastMessage(f.gameObject(), "poke"); }},
        {"invoke", [](Faulty& f) { f.invoke("poke", 0); }},
        {"invokeRepeating", [](Faulty& f) { f.invokeRepeating("poke", 0, 100); }},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        Runtime::startApplication();
        Log::clear();
        hookLog().clear();
        Faulty::throwIn = "poke";
        Faulty* f = GameObject::create("F")->addComponent<Faulty>();
        Probe* n = probeOn("N");
        // Called from inside a frame, as a button binding or a scenario step would be: the caller's
        // own update must go on past the call.
        bool callerWentOn = false;
        n->duringUpdate = [&](Probe&) {
            if (Time::frameCount() != 1) return;
            k.call(*f);
            callerWentOn = true;
        };
        EXPECT_NO_THROW(frames(2));
        EXPECT_TRUE(callerWentOn);
        EXPECT_EQ(Log::errorCount(), 1u);
        EXPECT_TRUE(Log::containsError("boom in poke"));
        EXPECT_EQ(only(takeLog(), "lateUpdate").size(), 4u);
    }
}

TEST_F(HookErrorTest, AThrowingAwakeInACopyLeavesTheRestOfTheCopyWorking) {
    GameObject* prefab = GameObject::create("Ship");
    prefab->addComponent<Faulty>();
    probeOn("Gun", prefab);
    Faulty::throwIn = "awake";
    takeLog();
    GameObject* copy = nullptr;
    EXPECT_NO_THROW(copy = instantiate(*prefab));
    EXPECT_EQ(Log::errorCount(), 1u);
    EXPECT_FALSE(Runtime::activationSuspended());
    ASSERT_NE(copy, nullptr);
    Transform* gun = copy->transform().find("Gun");
    ASSERT_NE(gun, nullptr);
    EXPECT_TRUE(gun->gameObject().getComponent<Probe>()->awoken());
    // And objects made afterwards still wake.
    EXPECT_TRUE(probeOn("Later")->awoken());
}

// Holds a handle to an object that is gone; reaches through it with -> or *.
class Dangling : public Behaviour {
  public:
    Ref<Transform> target;
    bool byStar = false;
    int reachedPast = 0;
    void update() override {
        const glm::vec3 p = byStar ? (*target).position() : target->position();
        if (p.x >= 0 || p.x < 0) ++reachedPast;
    }
};

TEST_F(HookErrorTest, AnAbsentHandleDereferencedIsAnErrorLineNamingItsClass) {
    if (!TypeRegistry::has<Dangling>()) TypeRegistry::add<Dangling>("Dangling");
    for (const bool byStar : {false, true}) {
        SCOPED_TRACE(byStar ? "*" : "->");
        Runtime::startApplication();
        Log::clear();
        hookLog().clear();
        GameObject* gone = GameObject::create("Gone");
        auto* d = GameObject::create("D")->addComponent<Dangling>();
        d->target = &gone->transform();
        d->byStar = byStar;
        probeOn("N");
        frames(1);
        EXPECT_EQ(d->reachedPast, 1);
        Runtime::destroy(gone);
        frames(1);  // gone at the end of this frame
        ASSERT_EQ(d->reachedPast, 2);
        Log::clear();
        takeLog();
        EXPECT_NO_THROW(frames(3));
        EXPECT_EQ(d->reachedPast, 2);
        EXPECT_EQ(Log::errorCount(), 3u) << "one line a frame";
        EXPECT_TRUE(Log::containsError("D (Dangling).update threw: absent Ref<Transform> dereferenced"));
        EXPECT_EQ(only(takeLog(), "update").size(), 3u) << "the healthy probe ran every frame";
    }
}

}  // namespace
}  // namespace sky::test
