// Handles and deferred destruction.
#include <algorithm>

#include "tests/engine/core/CoreFixture.h"

namespace sky::test {
namespace {

using Log_ = std::vector<std::string>;
using HandleTest = CoreTest;

TEST_F(HandleTest, RefStaysPresentUntilTheEndOfTheFrame) {
    Probe* victim = probeOn("Victim");
    Ref<GameObject> go(&victim->gameObject());
    Ref<Probe> probe(victim);
    Ref<Transform> transform(&victim->transform());
    Probe* killer = probeOn("Killer");
    // Order 10 puts the watcher's update after the killer's in the same frame.
    LateProbe* watcher = probeOn<LateProbe>("Watcher");
    bool seenLaterInTheFrame = false;
    killer->duringUpdate = [&](Probe&) {
        // Frame 2 only, so the first frame runs the start hooks and leaves the victim alone.
        if (Time::frameCount() == 2) Runtime::destroy(go.get());
    };
    watcher->duringUpdate = [&](Probe&) { seenLaterInTheFrame = bool(go) && bool(probe); };
    frames(1);
    takeLog();

    frames(1);
    EXPECT_TRUE(seenLaterInTheFrame);  // a later behaviour of the same frame still sees it
    EXPECT_FALSE(go);
    EXPECT_FALSE(probe);
    EXPECT_FALSE(transform);
    EXPECT_EQ(go.get(), nullptr);
    const Log_ log = takeLog();
    // Destruction comes after every other phase, disable before destroy.
    const Log_ tail(log.end() - 2, log.end());
    EXPECT_EQ(tail, (Log_{"Victim:onDisable", "Victim:onDestroy"}));
    EXPECT_EQ(GameObject::find("Victim"), nullptr);
    const auto& all = Runtime::objects();
    EXPECT_TRUE(std::none_of(all.begin(), all.end(), [](const auto& o) { return o->name() == "Victim"; }));
}

TEST_F(HandleTest, AReusedSlotDoesNotReviveAnOldRef) {
    GameObject* old = GameObject::create("Old");
    Ref<GameObject> ref(old);
    const ObjectId oldId = ref.id();
    Runtime::destroy(old);
    frames(1);
    ASSERT_FALSE(ref);

    // Fill freed slots until one of the new objects sits where the old one did.
    bool reused = false;
    // Each pass makes three handles (object, transform, probe), and one match of the index is
    // enough. The index alone says nothing about identity: the old id must find nothing even
    // though its slot is in use again.
    for (int i = 0; i < 8 && !reused; ++i) {
        GameObject* fresh = GameObject::create("New");
        fresh->addComponent<Probe>();
        reused = fresh->objectId().index == oldId.index ||
                 fresh->transform().objectId().index == oldId.index ||
                 fresh->components().back()->objectId().index == oldId.index;
    }
    ASSERT_TRUE(reused) << "the test needs the slot to be reused";
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref.get(), nullptr);
    EXPECT_EQ(Object::find(oldId), nullptr);
}

TEST_F(HandleTest, DestroyingAParentDestroysItsSubtree) {
    Probe* p = probeOn("P");
    Probe* c = probeOn("C", &p->gameObject());
    Probe* g = probeOn("G", &c->gameObject());
    Probe* sibling = probeOn("S");
    // Taken once everything exists, so the drop below counts the destroyed objects only.
    const std::uint32_t before = Object::liveCount();
    Ref<Probe> refs[] = {p, c, g};
    takeLog();
    Runtime::destroy(&p->gameObject());
    frames(1);
    for (const auto& r : refs) EXPECT_FALSE(r);
    EXPECT_TRUE(Ref<Probe>(sibling));
    // Three objects, each with a transform and a probe.
    EXPECT_EQ(Object::liveCount(), before - 9);
    const Log_ log = takeLog();
    // The last six entries, as start and update of the same frame come before them. The whole
    // subtree is disabled, parent first, before any of it gets onDestroy.
    const Log_ tail(log.end() - 6, log.end());
    EXPECT_EQ(tail, (Log_{"P:onDisable", "C:onDisable", "G:onDisable", "P:onDestroy", "C:onDestroy",
                          "G:onDestroy"}));
}

TEST_F(HandleTest, DestroyingAChildUnlinksItFromItsParent) {
    Probe* p = probeOn("P");
    Probe* c = probeOn("C", &p->gameObject());
    Runtime::destroy(&c->gameObject());
    frames(1);
    // The parent must not keep a link to the destroyed child, neither counted nor found by name.
    EXPECT_EQ(p->transform().childCount(), 0u);
    EXPECT_EQ(p->transform().find("C"), nullptr);
    EXPECT_TRUE(Ref<Probe>(p));
}

TEST_F(HandleTest, DelayedDestroyWaitsInGameTime) {
    Probe* p = probeOn("P");
    Ref<Probe> ref(p);
    frames(1);                                  // game time 0.1
    // 0.35 lies between the frames at 0.3 and 0.4, so rounding in the summed time cannot change
    // the result.
    Runtime::destroy(&p->gameObject(), 0.25f);  // due at 0.35
    frames(1);
    EXPECT_TRUE(ref);  // 0.2
    // At scale 0 ten more frames add no game time, so the delay does not run down.
    Time::setTimeScale(0);
    frames(10);
    EXPECT_TRUE(ref);
    Time::setTimeScale(1);
    frames(1);
    EXPECT_TRUE(ref);  // 0.3
    frames(1);
    EXPECT_FALSE(ref);  // 0.4
}

TEST_F(HandleTest, DestroyingAComponentKeepsTheObject) {
    Probe* p = probeOn("P");
    GameObject& go = p->gameObject();
    auto* keep = go.addComponent<LateProbe>();
    Ref<Probe> ref(p);
    frames(1);
    takeLog();
    Runtime::destroy(p);
    EXPECT_TRUE(ref);  // a destroyed component stays until the end of the frame
    frames(1);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(Ref<GameObject>(&go));
    EXPECT_EQ(go.getComponent<Probe>(), keep);  // LateProbe is a Probe too; the destroyed one is gone
    EXPECT_EQ(go.components().size(), 1u);
    const Log_ log = takeLog();
    const Log_ tail(log.end() - 2, log.end());
    EXPECT_EQ(tail, (Log_{"P:onDisable", "P:onDestroy"}));

    // An object cannot lose its transform: the request is refused with an error and the object
    // lives on.
    Runtime::destroy(&go.transform());
    EXPECT_TRUE(Log::containsError("transform"));
    frames(1);
    EXPECT_TRUE(Ref<GameObject>(&go));
}

TEST_F(HandleTest, NeverAwokenBehavioursGetNoDestroyHooks) {
    GameObject* off = GameObject::create("Off");
    off->setActive(false);
    Ref<Probe> asleep(off->addComponent<Probe>());
    GameObject* parentOff = GameObject::create("ParentOff");
    parentOff->setActive(false);
    // The child is not switched off itself, but probeOn sets the parent before it adds the probe,
    // so the probe begins under an inactive object and is not awoken.
    Ref<Probe> child(probeOn("Child", parentOff));
    Runtime::destroy(off);
    Runtime::destroy(parentOff);
    frames(1);
    EXPECT_FALSE(asleep);
    EXPECT_FALSE(child);
    // Not even awake was noted, and onDestroy only goes to behaviours that had it.
    EXPECT_EQ(takeLog(), Log_{});
}

// The child is asked for first, then its parent (which would take the child along), the parent
// again and the child's probe. Each probe still gets its hooks once, without an error. The order
// follows the requests, so C comes before P here, while destroying a parent alone puts the parent
// first.
TEST_F(HandleTest, DestroyRequestedTwiceRunsTheHooksOnce) {
    Probe* p = probeOn("P");
    Probe* c = probeOn("C", &p->gameObject());
    takeLog();
    Runtime::destroy(&c->gameObject());
    Runtime::destroy(&p->gameObject());
    Runtime::destroy(&p->gameObject());
    Runtime::destroy(c);
    frames(1);
    const Log_ log = takeLog();
    EXPECT_EQ(only(log, "onDestroy"), (Log_{"C:onDestroy", "P:onDestroy"}));
    EXPECT_EQ(only(log, "onDisable").size(), 2u);
    EXPECT_EQ(Log::errorCount(), 0u);
}

}  // namespace
}  // namespace sky::test
