// Run-time copies: references into the copied subtree follow the copy, hooks see finished references.
#include "tests/engine/core/CoreFixture.h"

namespace sky::test {
namespace {

// A probe that carries references, used to check how copies are wired. Besides its data fields it
// stores what awake and onEnable read at the moment they ran. Looking at the fields after
// instantiate returns could not tell a reference set before the hooks from one set after them;
// these snapshots can.
class Linker : public Probe {
  public:
    int power = 0;
    Ref<GameObject> target;
    Ref<Transform> targetTransform;
    Ref<Linker> peer;
    Ref<GameObject> self;
    std::vector<Ref<GameObject>> list;

    // What awake and onEnable saw.
    GameObject* awakeTarget = nullptr;
    Linker* awakePeer = nullptr;
    // Starts at -1 so three outcomes stay apart: awake never ran (-1), awake ran before power was
    // copied (0, the default), awake ran on finished data (7 in this fixture).
    int awakePower = -1;
    bool enableSawTarget = false;

    // The base call writes the "awake" log line that the order checks compare, so it has to stay.
    // On the fixture's originals this runs inside addComponent, before SetUp assigns any
    // reference, so their snapshots hold null and 0; the tests read the snapshots of copies.
    void awake() override {
        Probe::awake();
        awakeTarget = target.get();
        awakePeer = peer.get();
        awakePower = power;
    }
    void onEnable() override {
        Probe::onEnable();
        enableSawTarget = bool(target);
    }
};

// Runs from SetUp for each test, so the guard keeps the first registration and skips the rest. The
// snapshot members are left out, since they are results of the hooks and not data of the object.
void registerLinker() {
    if (TypeRegistry::has<Linker>()) return;
    TypeRegistry::add<Linker>("Linker")
        .field("power", &Linker::power)
        .field("target", &Linker::target)
        .field("targetTransform", &Linker::targetTransform)
        .field("peer", &Linker::peer)
        .field("self", &Linker::self)
        .field("list", &Linker::list);
}

using Log_ = std::vector<std::string>;

// Builds the graph that the tests copy: Ship with its child Gun, and World outside that subtree.
// Ship refers down to Gun as object, transform and component, to itself, and through a list that
// mixes Gun with World. Gun refers back up to Ship and out to World. That covers references that
// must move to the copy and ones that must stay.
class InstantiateTest : public CoreTest {
  protected:
    void SetUp() override {
        CoreTest::SetUp();
        registerLinker();
        world = GameObject::create("World");
        ship = GameObject::create("Ship");
        gun = GameObject::create("Gun");
        gun->transform().setParent(&ship->transform(), false);
        // Not the origin, so a copy that lost the local position would fail the comparison.
        gun->transform().setLocalPosition({0, 1, 2});
        // Both components must exist before the fields are filled, because the two refer to each
        // other.
        shipLink = ship->addComponent<Linker>();
        gunLink = gun->addComponent<Linker>();
        shipLink->power = 7;
        shipLink->target = gun;
        shipLink->targetTransform = &gun->transform();
        shipLink->peer = gunLink;
        shipLink->self = ship;
        shipLink->list = {gun, world};
        gunLink->target = world;
        gunLink->peer = shipLink;
        // Drops the awake and onEnable lines of the originals, so the tests start with an empty
        // log.
        takeLog();
    }

    GameObject* world = nullptr;
    GameObject* ship = nullptr;
    GameObject* gun = nullptr;
    Linker* shipLink = nullptr;
    Linker* gunLink = nullptr;
};

TEST_F(InstantiateTest, ReferencesIntoTheSubtreeFollowTheCopy) {
    GameObject* copy = instantiate(*ship);
    ASSERT_NE(copy, ship);
    // The child keeps its name in the copy, so searching from the copy's own transform gives the
    // counterpart of gun.
    Transform* copyGunT = copy->transform().find("Gun");
    ASSERT_NE(copyGunT, nullptr);
    GameObject* copyGun = &copyGunT->gameObject();
    auto* copyShipLink = copy->getComponent<Linker>();
    auto* copyGunLink = copyGun->getComponent<Linker>();
    // Stops here if either component is missing, as the checks below dereference both.
    ASSERT_TRUE(copyShipLink && copyGunLink);

    EXPECT_EQ(copy->name(), "Ship");
    EXPECT_EQ(copyGunT->localPosition(), Vec3(0, 1, 2));
    EXPECT_EQ(copyShipLink->power, 7);
    EXPECT_EQ(copyShipLink->target.get(), copyGun);
    EXPECT_EQ(copyShipLink->targetTransform.get(), copyGunT);
    EXPECT_EQ(copyShipLink->peer.get(), copyGunLink);
    EXPECT_EQ(copyShipLink->self.get(), copy);
    ASSERT_EQ(copyShipLink->list.size(), 2u);
    EXPECT_EQ(copyShipLink->list[0].get(), copyGun);
    EXPECT_EQ(copyShipLink->list[1].get(), world);  // outside the copied subtree: unchanged
    EXPECT_EQ(copyGunLink->target.get(), world);
    EXPECT_EQ(copyGunLink->peer.get(), copyShipLink);

    // The original is untouched.
    EXPECT_EQ(shipLink->target.get(), gun);
    // If remapping wrote into the source instead of the copy, this would read copyGunLink.
    EXPECT_EQ(shipLink->peer.get(), gunLink);
    EXPECT_EQ(gunLink->peer.get(), shipLink);
}

// Uses the snapshots taken inside the hooks. The Ship copy's awake already sees the Gun copy and
// its component, although Gun's own awake comes later in the log, so the whole subtree is built
// and remapped before the first hook runs.
TEST_F(InstantiateTest, HooksOfTheCopyRunAfterItsReferencesAreSet) {
    GameObject* copy = instantiate(*ship);
    GameObject* copyGun = &copy->transform().find("Gun")->gameObject();
    auto* copyShipLink = copy->getComponent<Linker>();
    auto* copyGunLink = copyGun->getComponent<Linker>();
    EXPECT_EQ(copyShipLink->awakeTarget, copyGun);
    EXPECT_EQ(copyShipLink->awakePeer, copyGunLink);
    EXPECT_EQ(copyShipLink->awakePower, 7);
    EXPECT_TRUE(copyShipLink->enableSawTarget);
    EXPECT_EQ(copyGunLink->awakeTarget, world);
    EXPECT_EQ(copyGunLink->awakePeer, copyShipLink);  // a component made before it, in another object
    EXPECT_EQ(takeLog(), (Log_{"Ship:awake", "Ship:onEnable", "Gun:awake", "Gun:onEnable"}));
    frames(1);
    // Copies share their names with the originals, so each line appears twice. No frame ran in
    // SetUp, so the originals start in this frame too, and they come first because they are older.
    EXPECT_EQ(only(takeLog(), "start"), (Log_{"Ship:start", "Gun:start", "Ship:start", "Gun:start"}));
}

// Covers both ways of being off: Gun is an inactive object, while Ship is an active object whose
// component is disabled.
TEST_F(InstantiateTest, InactiveAndDisabledPartsCopyAsTheyAre) {
    gun->setActive(false);
    shipLink->setEnabled(false);
    // Removes the onDisable lines that the two switches above caused on the originals.
    takeLog();
    GameObject* copy = instantiate(*ship);
    GameObject* copyGun = &copy->transform().find("Gun")->gameObject();
    EXPECT_TRUE(copy->activeSelf());
    EXPECT_FALSE(copyGun->activeSelf());
    EXPECT_FALSE(copy->getComponent<Linker>()->enabled());
    EXPECT_FALSE(copyGun->getComponent<Linker>()->awoken());
    EXPECT_EQ(takeLog(), Log_{"Ship:awake"});  // awake even while disabled, nothing for the inactive child

    // The sleeping part of the copy still owes its awake; activating it pays awake and onEnable
    // together.
    copyGun->setActive(true);
    EXPECT_EQ(takeLog(), (Log_{"Gun:awake", "Gun:onEnable"}));
}

TEST_F(InstantiateTest, AnInactiveOriginalCopiesInactive) {
    ship->setActive(false);
    takeLog();
    GameObject* copy = instantiate(*ship);
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_FALSE(copy->getComponent<Linker>()->awoken());
    // The original is inactive as well, so an empty log shows that neither tree runs.
    frames(1);
    EXPECT_EQ(takeLog(), Log_{});
    copy->setActive(true);
    // References were remapped long before; awake still reads them finished.
    EXPECT_EQ(copy->getComponent<Linker>()->awakeTarget, &copy->transform().find("Gun")->gameObject());
    EXPECT_EQ(takeLog(), (Log_{"Ship:awake", "Ship:onEnable", "Gun:awake", "Gun:onEnable"}));
}

// Position and rotation are world values even though a parent is given. The hangar is moved and
// turned so a mix-up shows: taken as local values, (5, 6, 7) under a 90 degree heading at x = 100
// would end at (107, 6, -5), and the heading would be 135 instead of 45.
TEST_F(InstantiateTest, PlacesTheCopyInTheWorldUnderAParent) {
    GameObject* hangar = GameObject::create("Hangar");
    hangar->transform().setPosition({100, 0, 0});
    hangar->transform().setLocalEulerAngles({0, 90, 0});
    const Quat rot = quatFromEuler({0, 45, 0});
    GameObject* copy = instantiate(*ship, Vec3(5, 6, 7), rot, &hangar->transform());
    EXPECT_EQ(copy->transform().parent(), &hangar->transform());
    // Compared with a tolerance, since converting to the parent's space and back costs float
    // rounding.
    EXPECT_LT(glm::length(copy->transform().position() - Vec3(5, 6, 7)), 1e-4f);
    EXPECT_LT(glm::length(copy->transform().forward() - forwardOf(rot)), 1e-4f);
    EXPECT_EQ(copy->getComponent<Linker>()->awakeTarget, &copy->transform().find("Gun")->gameObject());
}

}  // namespace
}  // namespace sky::test
