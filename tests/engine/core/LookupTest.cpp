// Finding objects by name, path and tag, and class-wide fields across application starts.
#include "tests/engine/core/CoreFixture.h"

namespace sky::test {
namespace {

using LookupTest = CoreTest;

// Passing false keeps the child's local values as they are instead of preserving its world pose.
GameObject* childOf(GameObject* parent, const std::string& name) {
    GameObject* go = GameObject::create(name);
    go->transform().setParent(&parent->transform(), false);
    return go;
}

TEST_F(LookupTest, FindSeesActiveObjectsByNameOrPath) {
    GameObject* root = GameObject::create("Root");
    GameObject* arm = childOf(root, "Arm");
    GameObject* hand = childOf(arm, "Hand");
    // Off is switched off while Inner's own flag stays on, which separates an object's own state
    // from the state it gets from its parents.
    GameObject* off = childOf(root, "Off");
    childOf(off, "Inner");
    off->setActive(false);
    GameObject::create("Lonely")->setActive(false);
    // The inactive Dup is created ahead of the two active ones, so a search that took the first
    // name match without looking at its state would return the wrong object.
    GameObject::create("Dup")->setActive(false);
    GameObject* dupActive = GameObject::create("Dup");
    GameObject* dupLater = GameObject::create("Dup");

    const struct {
        const char* query;
        GameObject* want;
    } cases[] = {
        {"Root", root},
        {"Hand", hand},
        {"Root/Arm", arm},
        {"Root/Arm/Hand", hand},
        {"Dup", dupActive},  // the first active one in creation order
        {"Off", nullptr},
        {"Inner", nullptr},  // active itself, but under an inactive parent
        {"Root/Off/Inner", nullptr},
        {"Root/Off", nullptr},
        {"Lonely", nullptr},
        {"Root/Nope", nullptr},
        {"Root/Arm/Hand/Finger", nullptr},
        {"Nope", nullptr},
        {"Arm/Hand/Root", nullptr},
    };
    // The query is added to the failure text, since two differing pointers would not tell which
    // row failed.
    for (const auto& k : cases) EXPECT_EQ(GameObject::find(k.query), k.want) << k.query;
    (void)dupLater;

    // With dupActive destroyed and a frame run, the remaining active Dup is dupLater; the inactive
    // one created first must still be passed over.
    Runtime::destroy(dupActive);
    frames(1);
    EXPECT_EQ(GameObject::find("Dup"), dupLater);
}

TEST_F(LookupTest, FindIncludingInactivePrefersAShownObjectThenTakesAHiddenOne) {
    GameObject* root = GameObject::create("Root");
    GameObject* off = childOf(root, "Off");
    GameObject* inner = childOf(off, "Inner");
    off->setActive(false);
    GameObject* hiddenDup = GameObject::create("Dup");
    hiddenDup->setActive(false);
    GameObject* shownDup = GameObject::create("Dup");
    GameObject* gone = GameObject::create("Gone");
    // Gone is both hidden and destroyed. Accepting hidden objects must not bring back one that has
    // been destroyed, so its row expects null.
    gone->setActive(false);
    Runtime::destroy(gone);
    frames(1);

    const struct {
        const char* query;
        GameObject* want;
    } cases[] = {
        {"Root", root},    {"Off", off},      {"Inner", inner},
        {"Dup", shownDup}, {"Gone", nullptr}, {"Nope", nullptr},
    };
    for (const auto& k : cases) EXPECT_EQ(GameObject::findIncludingInactive(k.query), k.want) << k.query;
    // Now both Dups are hidden and no shown one is left to prefer. Creation order decides, and
    // hiddenDup was made before shownDup.
    shownDup->setActive(false);
    EXPECT_EQ(GameObject::findIncludingInactive("Dup"), hiddenDup)
        << "the first hidden one in creation order";
}

TEST_F(LookupTest, FindWithTagSeesActiveObjectsOnly) {
    auto tagged = [](const std::string& name, const std::string& tag) {
        GameObject* go = GameObject::create(name);
        go->setTag(tag);
        return go;
    };
    GameObject* inactive = tagged("E0", "Enemy");
    inactive->setActive(false);
    GameObject* first = tagged("E1", "Enemy");
    GameObject* shelf = GameObject::create("Shelf");
    // E2 keeps its own active flag and is hidden only through Shelf, so checking the flag of the
    // tagged object alone would wrongly list it.
    GameObject* hidden = tagged("E2", "Enemy");
    hidden->transform().setParent(&shelf->transform(), false);
    shelf->setActive(false);
    tagged("F", "Friend");
    GameObject* last = tagged("E3", "Enemy");

    EXPECT_EQ(GameObject::findWithTag("Enemy"), first);
    std::vector<GameObject*> all;
    GameObject::findGameObjectsWithTag("Enemy", all);
    // Of four Enemy objects, E0 is inactive and E2 sits under an inactive parent, which leaves E1
    // and E3 in creation order.
    EXPECT_EQ(all, (std::vector<GameObject*>{first, last}));
    EXPECT_EQ(GameObject::findWithTag("Nobody"), nullptr);
    EXPECT_TRUE(first->compareTag("Enemy"));
}

// Class-wide fields.
class Scoreboard : public Behaviour {
  public:
    // These initial values are what an application start has to bring back.
    static inline int best = 3;
    static inline std::string player = "ace";
    static inline float ratio = 0.5f;
};

// Starts at 1, so a restored count can be told from the 5 the test writes.
class Tally : public Behaviour {
  public:
    static inline int count = 1;
    void bump() { ++count; }
};

// Returns early when the class is known, so repeated calls leave the first registration as it is.
void registerScoreboard() {
    if (TypeRegistry::has<Scoreboard>()) return;
    TypeRegistry::add<Scoreboard>("Scoreboard")
        .staticField("best", &Scoreboard::best)
        .staticField("player", &Scoreboard::player)
        .staticField("ratio", &Scoreboard::ratio);
}

// Written the way TypeRegistry::add allows: no guard of its own.
void registerTally() {
    TypeRegistry::add<Tally>("Tally").method("bump", &Tally::bump).staticField("count", &Tally::count);
}

// A lookup by class finds components of that class and of every class below it, whatever was asked
// before about which classes: lookups for a base, a subclass and its sibling take turns over
// objects that hold them in different mixes.
TEST_F(LookupTest, ComponentLookupsByClassFindSubclassesToo) {
    // Early holds one subclass; Mixed holds a sibling subclass, then the base, then the first
    // subclass. The order of adding matters, because the expectations below rely on it.
    GameObject* early = GameObject::create("Early");
    EarlyProbe* e = early->addComponent<EarlyProbe>();
    GameObject* mixed = GameObject::create("Mixed");
    LateProbe* l = mixed->addComponent<LateProbe>();
    Probe* p = mixed->addComponent<Probe>();
    EarlyProbe* e2 = mixed->addComponent<EarlyProbe>();
    GameObject* bare = GameObject::create("Bare");

    // The second round repeats each question after the others have been asked, so an answer
    // remembered for one class that leaked into another would show up here.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(early->getComponent<Probe>(), e);
        EXPECT_EQ(early->getComponent<LateProbe>(), nullptr);
        EXPECT_EQ(early->getComponent<EarlyProbe>(), e);
        EXPECT_EQ(mixed->getComponent<EarlyProbe>(), e2);
        // The LateProbe was added before the plain Probe, so it wins even though the Probe matches
        // the asked class exactly.
        EXPECT_EQ(mixed->getComponent<Probe>(), l) << "the first one that is a Probe";
        EXPECT_EQ(mixed->getComponent<LateProbe>(), l);
        EXPECT_EQ(bare->getComponent<Probe>(), nullptr);
        EXPECT_EQ(mixed->getComponent<Behaviour>(), l);
        std::vector<Probe*> probes;
        // The vector's element type selects the class. Results are appended, not replaced: Mixed
        // gives l, p, e2, and the call on Early then adds e.
        mixed->getComponents(probes);
        early->getComponents(probes);
        EXPECT_EQ(probes, (std::vector<Probe*>{l, p, e2, e}));
        std::vector<EarlyProbe*> earlies;
        mixed->getComponents(earlies);
        EXPECT_EQ(earlies, (std::vector<EarlyProbe*>{e2}));
    }
}

// A final class is told apart without a cast: neither its base nor its siblings pass for it, and it
// still passes for each of its bases.
TEST_F(LookupTest, ComponentLookupsOfAFinalClassFindThatClassOnly) {
    GameObject* mixed = GameObject::create("Mixed");
    LateProbe* late = mixed->addComponent<LateProbe>();
    EarlyProbe* early = mixed->addComponent<EarlyProbe>();
    // SealedProbe is a LateProbe as well, so it must appear in the lists for LateProbe and Probe,
    // while the LateProbe ahead of it must not pass for a SealedProbe.
    SealedProbe* sealed = mixed->addComponent<SealedProbe>();
    GameObject* plain = GameObject::create("Plain");
    plain->addComponent<LateProbe>();
    plain->addComponent<Probe>();

    EXPECT_EQ(mixed->getComponent<SealedProbe>(), sealed) << "not the LateProbe ahead of it";
    EXPECT_EQ(plain->getComponent<SealedProbe>(), nullptr);
    std::vector<SealedProbe*> sealeds;
    // Plain holds only bases of the sealed class and adds nothing, so the single entry comes from
    // Mixed.
    plain->getComponents(sealeds);
    mixed->getComponents(sealeds);
    EXPECT_EQ(sealeds, (std::vector<SealedProbe*>{sealed}));
    std::vector<LateProbe*> lates;
    mixed->getComponents(lates);
    EXPECT_EQ(lates, (std::vector<LateProbe*>{late, sealed}));
    std::vector<Probe*> probes;
    mixed->getComponents(probes);
    EXPECT_EQ(probes, (std::vector<Probe*>{late, early, sealed}));

    // The LateProbe and EarlyProbe stay on the object, and neither may stand in for the destroyed
    // component.
    Runtime::destroy(sealed);
    frames(1);
    EXPECT_EQ(mixed->getComponent<SealedProbe>(), nullptr);
}

TEST_F(LookupTest, ApplicationStartRestoresClassWideFields) {
    registerScoreboard();
    // Two fields are changed directly and the third through its registered entry; the restart must
    // undo both kinds of change.
    Scoreboard::best = 99;
    Scoreboard::player = "rookie";
    const StaticFieldInfo* ratio = TypeRegistry::findStatic("Scoreboard.ratio");
    ASSERT_NE(ratio, nullptr);
    // set reports a problem as text, so no text means the value was taken. 0.75 is exact in a
    // float, which lets the read below compare for equality.
    EXPECT_EQ(ratio->set(Json(0.75)), "");
    EXPECT_FLOAT_EQ(Scoreboard::ratio, 0.75f);
    EXPECT_EQ(ratio->get(), Json(0.75f));

    Runtime::startApplication();
    EXPECT_EQ(Scoreboard::best, 3);
    EXPECT_EQ(Scoreboard::player, "ace");
    EXPECT_FLOAT_EQ(Scoreboard::ratio, 0.5f);

    // A value of the wrong kind is refused with the field's name, and changes nothing.
    const std::string err = TypeRegistry::findStatic("Scoreboard.best")->set(Json("lots"));
    EXPECT_NE(err.find("Scoreboard.best"), std::string::npos) << err;
    EXPECT_EQ(Scoreboard::best, 3);
    EXPECT_EQ(TypeRegistry::findStatic("Scoreboard.nope"), nullptr);
    // Lookup needs the class name in front; the bare field name finds nothing.
    EXPECT_EQ(TypeRegistry::findStatic("best"), nullptr);
}

TEST_F(LookupTest, RegisteringAgainKeepsTheProgramStartValue) {
    registerTally();
    // Registering again while count is 5 must not record 5 as the start value, or the restart
    // below would give 5 instead of 1.
    Tally::count = 5;  // the run changed it
    registerTally();   // a second registration, e.g. a test's SetUp
    Runtime::startApplication();
    EXPECT_EQ(Tally::count, 1);
    // The second registration must not add the method or the field a second time either.
    EXPECT_EQ(TypeRegistry::of<Tally>()->statics().size(), 1u);
    EXPECT_EQ(TypeRegistry::of<Tally>()->methods().size(), 1u);
}

}  // namespace
}  // namespace sky::test
