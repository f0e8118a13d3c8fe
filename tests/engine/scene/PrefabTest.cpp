// Prefab instances: renamed roots, overrides by path, references that follow each instance, nesting,
// and instances made at run time.
#include "tests/engine/scene/SceneFixture.h"

namespace sky::test {
namespace {

Marker* markerAt(GameObject* go) {
    return go ? go->getComponent<Marker>() : nullptr;
}

TEST_F(SceneTest, InstancesAreRenamedOverriddenAndReferToThemselves) {
    loadFixture("scenes/Instances.json");
    Probe* north = probeAt("NorthTower");
    Probe* plain = probeAt("Tower");
    ASSERT_NE(north, nullptr);
    ASSERT_NE(plain, nullptr);

    // The prefab's own references land in each instance.
    EXPECT_EQ(pathOf(north->target), "NorthTower/Beacon");
    EXPECT_EQ(pathOf(north->marker), "NorthTower/Beacon");
    EXPECT_EQ(pathOf(plain->target), "Tower/Beacon");

    // Overrides change only the named instance; the rest keeps the prefab's values.
    EXPECT_EQ(north->label, "north");
    EXPECT_EQ(north->count, 4);
    EXPECT_EQ(plain->label, "tower");
    EXPECT_EQ(markerAt(at("NorthTower/Beacon"))->id, 7);
    EXPECT_EQ(markerAt(at("Tower/Beacon"))->id, 1);
    EXPECT_FALSE(probeAt("NorthTower/Beacon")->enabled());
    EXPECT_TRUE(probeAt("Tower/Beacon")->enabled());
    EXPECT_EQ(at("NorthTower/Beacon")->transform().position(), Vec3(0, 30, 500));

    // A value written in the scene resolves in the scene, also into an instance.
    EXPECT_EQ(pathOf(north->anchor), "Watcher");
    EXPECT_EQ(pathOf(probeAt("Watcher")->target), "NorthTower/Beacon");
    EXPECT_EQ(probeAt("Watcher")->awakeTarget, "NorthTower/Beacon");

    EXPECT_FALSE(at("Tower")->activeSelf());
    EXPECT_EQ(plain->awakeTarget, "");  // inactive: not awake yet
}

TEST_F(SceneTest, NestedPrefabsTakeOverridesFromEveryLevel) {
    loadFixture("scenes/Nested.json");
    // The scene's override beats the airport's, which beats the tower's.
    EXPECT_EQ(markerAt(at("BigAirport/ControlTower/Beacon"))->id, 9);
    EXPECT_EQ(markerAt(at("Airport/ControlTower/Beacon"))->id, 5);
    EXPECT_EQ(at("Airport/ControlTower")->transform().localPosition(), Vec3(0, 10, 0));

    // Each level's references stay inside its own instance.
    EXPECT_EQ(pathOf(probeAt("BigAirport/Apron")->target), "BigAirport/ControlTower/Beacon");
    EXPECT_EQ(pathOf(probeAt("Airport/Apron")->target), "Airport/ControlTower/Beacon");
    EXPECT_EQ(pathOf(probeAt("BigAirport/ControlTower")->target), "BigAirport/ControlTower/Beacon");
    EXPECT_EQ(pathOf(probeAt("Airport/ControlTower")->marker), "Airport/ControlTower/Beacon");
}

TEST_F(SceneTest, ALevelSetsPartsInsideNestedInstancesAndPartsReachTheScene) {
    loadFixture("scenes/Kit.json");
    // The scene's override reaches two prefabs down and beats the enclosing part's own.
    GameObject* beacon = at("Rig/Airport/ControlTower/Beacon");
    ASSERT_NE(beacon, nullptr);
    EXPECT_EQ(markerAt(beacon)->id, 11);
    EXPECT_EQ(beacon->transform().localPosition(), Vec3(1, 2, 3));
    EXPECT_FALSE(beacon->activeSelf());
    EXPECT_EQ(beacon->tag(), "Lamp");
    EXPECT_NEAR(at("Rig/Airport/Apron")->transform().localEulerAngles().y, 90, 1e-3);
    // Overridden pose keeps the rest of the transform; "*" reaches every child.
    EXPECT_EQ(at("Rig/Airport/ControlTower")->transform().localPosition(), Vec3(0, 10, 0));
    EXPECT_EQ(at("Rig/Airport/ControlTower")->transform().localScale(), Vec3(2, 2, 2));
    EXPECT_EQ(at("Rig/Airport/Apron")->transform().localScale(), Vec3(2, 2, 2));
    EXPECT_EQ(at("Rig/Wiring")->transform().localScale(), Vec3(1, 1, 1));

    // "/" paths written in the part land on the level's own objects; the part's own paths stay inside.
    Probe* wiring = probeAt("Rig/Wiring");
    EXPECT_EQ(pathOf(wiring->target), "Pad");
    EXPECT_EQ(pathOf(wiring->anchor), "Pad/Light");
    EXPECT_EQ(pathOf(wiring->marker), "Rig/Airport/ControlTower/Beacon");
    EXPECT_EQ(wiring->awakeTarget, "Pad");

    Probe* watcher = probeAt("Watcher");
    EXPECT_EQ(pathOf(watcher->target), "Rig/Airport/ControlTower/Beacon");
    ASSERT_EQ(watcher->route.size(), 2u);
    EXPECT_EQ(pathOf(watcher->route[0]), "Pad");
    EXPECT_EQ(pathOf(watcher->route[1]), "Rig/Wiring");
}

TEST_F(SceneTest, ALevelRewiresAPartsSceneRootedReferences) {
    // The part's "/Pad" references are replaced by the level's own values: they are neither needed
    // (no "Pad" in the first scene) nor allowed to win over the override (a "Pad" in the second).
    for (const char* scene : {"scenes/Rewired.json", "scenes/RewiredBesidePad.json"}) {
        SCOPED_TRACE(scene);
        loadFixture(scene);
        Probe* wiring = probeAt("Rig/Wiring");
        ASSERT_NE(wiring, nullptr);
        EXPECT_EQ(pathOf(wiring->target), "Spare");
        EXPECT_EQ(pathOf(wiring->anchor), "Spare/Light");
        EXPECT_EQ(pathOf(wiring->marker), "Rig/Airport/ControlTower/Beacon");
        Runtime::clear();
    }
}

TEST_F(SceneTest, APartMadeAtRunTimeFindsTheActiveScenesObjects) {
    std::string error;
    EXPECT_EQ(SceneLoader::instantiatePrefab("prefabs/rig.json", nullptr, error), nullptr);
    EXPECT_NE(error.find("no object \"Pad\" at the top of the scene (placed in the active scene)"),
              std::string::npos)
        << error;
    EXPECT_TRUE(Runtime::objects().empty()) << "a part that cannot be wired leaves nothing";

    GameObject* pad = GameObject::create("Pad");
    GameObject::create("Light")->transform().setParent(&pad->transform(), false);
    GameObject* rig = SceneLoader::instantiatePrefab("prefabs/rig.json", nullptr, error);
    ASSERT_NE(rig, nullptr) << error;
    EXPECT_EQ(rig->transform().find("Wiring")->gameObject().getComponent<Probe>()->target.get(), pad);
}

TEST_F(SceneTest, APrefabMadeAtRunTimeWakesWithItsReferencesSet) {
    GameObject* field = GameObject::create("Field");
    field->transform().setPosition({5, 0, 0});
    std::string error;
    GameObject* tower = SceneLoader::instantiatePrefab("prefabs/tower.json", &field->transform(), error);
    ASSERT_NE(tower, nullptr) << error;
    EXPECT_EQ(tower->path(), "Field/Tower");
    EXPECT_EQ(tower->scene(), field->scene());
    Probe* probe = tower->getComponent<Probe>();
    EXPECT_EQ(probe->awakeTarget, "Field/Tower/Beacon");
    EXPECT_EQ(takeEvents(),
              (std::vector<std::string>{"tower:awake", "tower:onEnable", "beacon:awake", "beacon:onEnable"}));

    // A second copy is a separate instance with its own references.
    GameObject* again = SceneLoader::instantiatePrefab("prefabs/tower.json", nullptr, error);
    ASSERT_NE(again, nullptr) << error;
    ASSERT_NE(again->transform().find("Beacon"), nullptr);
    EXPECT_EQ(again->getComponent<Probe>()->target.get(), &again->transform().find("Beacon")->gameObject());
    EXPECT_EQ(probe->target->transform().position(), Vec3(5, 30, 0));
}

}  // namespace
}  // namespace sky::test
