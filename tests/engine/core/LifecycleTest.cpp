// Hook order across activation changes, frames and execution order.
#include "tests/engine/core/CoreFixture.h"

namespace sky::test {
namespace {

using Log_ = std::vector<std::string>;
using LifecycleTest = CoreTest;

TEST_F(LifecycleTest, AwakeRunsOnceEvenForADisabledBehaviour) {
    GameObject* go = GameObject::create("A");
    // Switched off before the probe is added, as a behaviour added to an active object wakes at
    // once.
    go->setActive(false);
    auto* p = go->addComponent<Probe>();
    p->setEnabled(false);
    EXPECT_EQ(takeLog(), Log_{});  // nothing while the object is inactive

    // Activating the object is enough for awake; onEnable also needs the behaviour's own flag,
    // which is still off.
    go->setActive(true);
    EXPECT_EQ(takeLog(), Log_{"A:awake"});
    EXPECT_TRUE(p->awoken());

    go->setActive(false);
    go->setActive(true);
    frames(2);
    EXPECT_EQ(takeLog(), Log_{});  // disabled: no onEnable, no start, no update, no second awake

    // The start held back so far runs in the first frame after enabling, while onEnable comes from
    // this call itself.
    p->setEnabled(true);
    frames(1);
    EXPECT_EQ(takeLog(), (Log_{"A:onEnable", "A:start", "A:update", "A:lateUpdate"}));
}

TEST_F(LifecycleTest, ANewBehaviourOnAnActiveObjectWakesAtOnce) {
    probeOn("A");
    EXPECT_EQ(takeLog(), (Log_{"A:awake", "A:onEnable"}));
    frames(2);
    EXPECT_EQ(takeLog(), (Log_{"A:start", "A:update", "A:lateUpdate", "A:update", "A:lateUpdate"}));
}

// Every way of switching a behaviour off gives one onDisable, and switching back one onEnable; awake and
// start never repeat.
struct ToggleCase {
    const char* what;
    // Called with false to switch the probe off in the row's own way, then with true to undo
    // exactly that. The caller expects one hook from each call, before any frame runs.
    std::function<void(GameObject& parent, GameObject& child, Probe& p, bool on)> toggle;
};

const ToggleCase kToggles[] = {
    {"the object", [](GameObject&, GameObject& c, Probe&, bool on) { c.setActive(on); }},
    {"the parent", [](GameObject& p, GameObject&, Probe&, bool on) { p.setActive(on); }},
    {"the behaviour", [](GameObject&, GameObject&, Probe& b, bool on) { b.setEnabled(on); }},
    {"moving under an inactive object",
     [](GameObject& p, GameObject& c, Probe&, bool on) {
         // Static because the lambda captures nothing and the object must outlive the call. Each
         // switch-off makes a new shelf, so a pointer from before a restart is not used again.
         static GameObject* shelf = nullptr;
         if (!on) {
             shelf = GameObject::create("Shelf");
             shelf->setActive(false);
             c.transform().setParent(&shelf->transform(), false);
         } else {
             // Back under the active parent the child counts as active again; its own flag was not
             // touched in either direction.
             c.transform().setParent(&p.transform(), false);
         }
     }},
};

TEST_F(LifecycleTest, TogglingGivesOnDisableOnEnablePairs) {
    for (const auto& k : kToggles) {
        SCOPED_TRACE(k.what);
        Runtime::startApplication();
        hookLog().clear();
        GameObject* parent = GameObject::create("P");
        Probe* p = probeOn("C", parent);
        // Gets start out of the way, so the frames inside the rounds can be compared exactly.
        frames(1);
        takeLog();

        // The second round shows that the pairs repeat and that nothing is used up by the first.
        for (int round = 0; round < 2; ++round) {
            k.toggle(*parent, p->gameObject(), *p, false);
            EXPECT_EQ(takeLog(), Log_{"C:onDisable"});
            EXPECT_FALSE(p->isActiveAndEnabled());
            frames(1);
            EXPECT_EQ(takeLog(), Log_{});  // no update while off
            k.toggle(*parent, p->gameObject(), *p, true);
            EXPECT_EQ(takeLog(), Log_{"C:onEnable"});
            frames(1);
            EXPECT_EQ(takeLog(), (Log_{"C:update", "C:lateUpdate"}));  // start ran once, in the first frame
        }
    }
}

TEST_F(LifecycleTest, ParentHooksRunBeforeTheirChildren) {
    GameObject* root = GameObject::create("R");
    // Built while inactive, so that one call wakes the whole tree and the order between parent and
    // child can be seen.
    root->setActive(false);
    root->addComponent<Probe>();
    probeOn("K", root);
    root->setActive(true);
    // Each object finishes awake and onEnable before its child begins; the tree is not woken in
    // two passes.
    EXPECT_EQ(takeLog(), (Log_{"R:awake", "R:onEnable", "K:awake", "K:onEnable"}));
    root->setActive(false);
    // Switching off goes from parent to child as well, not in reverse.
    EXPECT_EQ(takeLog(), (Log_{"R:onDisable", "K:onDisable"}));
}

TEST_F(LifecycleTest, StartRunsOnceInTheFirstFrameAndWaitsForADisabledBehaviour) {
    probeOn("A");
    Probe* b = probeOn("B");
    b->setEnabled(false);
    takeLog();

    frames(1);
    EXPECT_EQ(takeLog(), (Log_{"A:start", "A:update", "A:lateUpdate"}));
    EXPECT_FALSE(b->started());

    // B sits out a second frame, so its start is shown to wait for enabling and not just for one
    // frame.
    frames(1);
    b->setEnabled(true);
    // Drops the B:onEnable entry that setEnabled has just made.
    takeLog();
    frames(1);
    // Start of every behaviour comes before any update of the frame.
    EXPECT_EQ(takeLog(), (Log_{"B:start", "A:update", "B:update", "A:lateUpdate", "B:lateUpdate"}));

    // Off and on again before the next frame must not queue a second start.
    b->setEnabled(false);
    b->setEnabled(true);
    frames(1);
    EXPECT_EQ(only(takeLog(), "start"), Log_{});
}

TEST_F(LifecycleTest, BehavioursMadeDuringUpdateStartNextFrame) {
    Probe* spawner = probeOn("Spawner");
    // Limits the spawning to the first update; otherwise the second frame would make another
    // object and add its hooks to the log.
    int spawned = 0;
    spawner->duringUpdate = [&](Probe&) {
        if (spawned++ == 0) probeOn<EarlyProbe>("Born");  // earlier class order: must still wait a frame
    };
    frames(1);
    // Born wakes inside the update that made it but gets no start, update or lateUpdate in that
    // frame. In the next one its class order of -10 puts it ahead of Spawner in each phase.
    EXPECT_EQ(takeLog(), (Log_{"Spawner:awake", "Spawner:onEnable", "Spawner:start", "Spawner:update",
                               "Born:awake", "Born:onEnable", "Spawner:lateUpdate"}));
    frames(1);
    EXPECT_EQ(takeLog(),
              (Log_{"Born:start", "Born:update", "Spawner:update", "Born:lateUpdate", "Spawner:lateUpdate"}));
}

TEST_F(LifecycleTest, ActivationSuspendedHoldsHooksAndFramesUntilResumed) {
    // While activation is suspended, adding a probe to an active object leaves it asleep, and
    // frames pass it by.
    Runtime::suspendActivation();
    Probe* p = probeOn("Loading");
    frames(1);  // a frame while a load is in progress
    EXPECT_EQ(takeLog(), Log_{});
    EXPECT_FALSE(p->started());
    // The held hooks run inside this call, before the next frame, and start then follows in that
    // frame as usual.
    Runtime::resumeActivation();
    EXPECT_EQ(takeLog(), (Log_{"Loading:awake", "Loading:onEnable"}));
    frames(1);
    EXPECT_EQ(takeLog(), (Log_{"Loading:start", "Loading:update", "Loading:lateUpdate"}));
}

TEST_F(LifecycleTest, RunsByClassOrderThenCreationOrder) {
    probeOn<LateProbe>("L1");
    probeOn("P1");
    probeOn<EarlyProbe>("E1");
    // One object with two classes shows that the order goes by behaviour and not by object: S
    // appears once among the early probes and once among the plain ones.
    GameObject* shared = GameObject::create("S");
    shared->addComponent<Probe>();
    shared->addComponent<EarlyProbe>();
    probeOn<EarlyProbe>("E2");
    probeOn<LateProbe>("L2");
    // Waking happened in creation order as the probes were made; those entries are dropped.
    takeLog();
    frames(1);
    const Log_ log = takeLog();
    // Order -10 comes first with E1, S and E2, then 0 with P1 and S, then 10 with L1 and L2.
    // Within a class the older behaviour runs first, so L1, made before all others, still comes
    // after P1.
    const Log_ wantStart = {"E1:start", "S:start", "E2:start", "P1:start", "S:start", "L1:start", "L2:start"};
    EXPECT_EQ(only(log, "start"), wantStart);
    const Log_ wantLate = {"E1:lateUpdate", "S:lateUpdate",  "E2:lateUpdate", "P1:lateUpdate",
                           "S:lateUpdate",  "L1:lateUpdate", "L2:lateUpdate"};
    EXPECT_EQ(only(log, "lateUpdate"), wantLate);

    // Late arrivals slot into their class's place, after the older ones of the same class.
    probeOn("P3");
    // Made after P3 yet expected before P1: class order outranks age, and among the early probes
    // E3 is the youngest and goes last.
    probeOn<EarlyProbe>("E3");
    frames(1);
    const Log_ want = {"E1:update", "S:update",  "E2:update", "E3:update", "P1:update",
                       "S:update",  "P3:update", "L1:update", "L2:update"};
    EXPECT_EQ(only(takeLog(), "update"), want);
}

// Behaviours with some of the per-frame hooks: a hook written in a base between the class and
// Behaviour is the class's own, and each phase keeps class order, then creation order.
class Mover : public Behaviour {
  public:
    void update() override { hookLog().push_back(gameObject().name() + ":update"); }
};
// Has no update of its own; the one from Mover must still count as its hook and be called.
class Follower : public Mover {
  public:
    void lateUpdate() override { hookLog().push_back(gameObject().name() + ":lateUpdate"); }
};
class Painter : public Behaviour {
  public:
    void onGui(Gui&) override { hookLog().push_back(gameObject().name() + ":onGui"); }
};

TEST_F(LifecycleTest, EachBehaviourRunsTheHooksItsClassHasInTheSharedOrder) {
    // Mover stands for all three types, which are registered together.
    if (!TypeRegistry::has<Mover>()) {
        TypeRegistry::add<Mover>("Mover", -10);
        // Inheriting from Mover does not hand down its order of -10. Follower runs at the default,
        // level with Probe, which is why F1 comes after the older P1 in the expected lists.
        TypeRegistry::add<Follower>("Follower").inherits<Mover>();
        TypeRegistry::add<Painter>("Painter");
    }
    struct Hooks {
        // The flags beside it say which per-frame hooks the type must report, its own or inherited
        // ones from below Behaviour.
        const TypeInfo* type;
        bool update, lateUpdate, onGui;
    };
    const Hooks table[] = {{TypeRegistry::of<Probe>(), true, true, false},
                           {TypeRegistry::of<Mover>(), true, false, false},
                           {TypeRegistry::of<Follower>(), true, true, false},
                           {TypeRegistry::of<Painter>(), false, false, true}};
    for (const Hooks& h : table) {
        EXPECT_EQ(h.type->hasUpdate(), h.update) << h.type->name();
        EXPECT_EQ(h.type->hasLateUpdate(), h.lateUpdate) << h.type->name();
        EXPECT_EQ(h.type->hasOnGui(), h.onGui) << h.type->name();
    }

    probeOn("P1");
    probeOn<Follower>("F1");
    probeOn<Painter>("G1");
    probeOn<Mover>("M1");
    // Lets the first four run a frame, so F2 and M2 have to be sorted into an order already in
    // use.
    frames(1);
    probeOn<Follower>("F2");
    probeOn<Mover>("M2");
    takeLog();
    frames(1);
    const Log_ log = takeLog();
    // M2 is the last one made but runs second, by class order. G1 is missing, as its class has no
    // update.
    const Log_ wantUpdate = {"M1:update", "M2:update", "P1:update", "F1:update", "F2:update"};
    EXPECT_EQ(only(log, "update"), wantUpdate);
    // The Movers drop out here, since their class has no lateUpdate, while the order of the rest
    // is unchanged.
    const Log_ wantLate = {"P1:lateUpdate", "F1:lateUpdate", "F2:lateUpdate"};
    EXPECT_EQ(only(log, "lateUpdate"), wantLate);
}

TEST_F(LifecycleTest, BehaviourOnAnInactiveChildOfAnActiveParentSleeps) {
    GameObject* parent = GameObject::create("P");
    GameObject* child = GameObject::create("C");
    child->transform().setParent(&parent->transform(), false);
    // Off before the probe is added, so not even awake has run when the frames begin.
    child->setActive(false);
    Probe* p = child->addComponent<Probe>();
    frames(2);
    // Toggling the parent reaches the child, whose own flag must still keep it asleep.
    parent->setActive(false);
    parent->setActive(true);
    frames(1);
    // Nothing was drained before this, so the empty log covers the whole setup, the toggling and
    // all three frames.
    EXPECT_EQ(takeLog(), Log_{});
    EXPECT_FALSE(p->awoken());
    EXPECT_TRUE(parent->activeInHierarchy());
    EXPECT_FALSE(child->activeInHierarchy());

    child->setActive(true);
    EXPECT_EQ(takeLog(), (Log_{"C:awake", "C:onEnable"}));
    frames(1);
    EXPECT_EQ(takeLog(), (Log_{"C:start", "C:update", "C:lateUpdate"}));
}

TEST_F(LifecycleTest, ChildStaysOffWhileItsOwnFlagIsOff) {
    GameObject* parent = GameObject::create("P");
    Probe* p = probeOn("C", parent);
    // The probe woke when it was added, so from here on only onEnable can come back, not awake.
    p->gameObject().setActive(false);
    parent->setActive(false);
    // Drops the hooks of the setup and of both switch-offs, leaving just what the parent's return
    // causes.
    takeLog();
    parent->setActive(true);  // the child's own flag still holds it off
    EXPECT_EQ(takeLog(), Log_{});
    EXPECT_FALSE(p->gameObject().activeInHierarchy());
    p->gameObject().setActive(true);
    EXPECT_EQ(takeLog(), Log_{"C:onEnable"});
}

}  // namespace
}  // namespace sky::test
