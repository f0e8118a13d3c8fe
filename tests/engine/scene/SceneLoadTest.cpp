// Loading scene files: field values and defaults, references in any order, hooks after the build,
// and the written form reading back to itself.
#include "tests/engine/scene/SceneFixture.h"

namespace sky::test {
namespace {

// Ship gives nearly every field a value that differs from the class default, so a field that was
// not read shows up. Its Gun covers the other side: a probe that keeps count 3, the label "probe"
// and an empty target.
TEST_F(SceneTest, GivenFieldsAreSetAndTheRestKeepTheirDefaults) {
    loadFixture("scenes/Round.json");
    GameObject* ship = at("Ship");
    ASSERT_NE(ship, nullptr);
    EXPECT_EQ(ship->tag(), "Player");
    EXPECT_EQ(ship->layer(), 3);
    EXPECT_EQ(ship->transform().localPosition(), Vec3(1.5f, 0.1f, -3));
    EXPECT_EQ(ship->transform().localScale(), Vec3(1, 2, 1));
    const Vec3 euler = ship->transform().localEulerAngles();
    // Angles are compared with a tolerance, unlike position and scale, which must match exactly.
    EXPECT_NEAR(euler.x, 10, 1e-3);
    EXPECT_NEAR(euler.y, 45, 1e-3);
    EXPECT_NEAR(euler.z, 350, 1e-3);

    Probe* lead = ship->getComponent<Probe>();
    ASSERT_NE(lead, nullptr);
    EXPECT_EQ(lead->count, 7);
    EXPECT_FLOAT_EQ(lead->speed, 0.1f);
    EXPECT_TRUE(lead->armed);
    EXPECT_EQ(lead->label, "lead");
    EXPECT_EQ(lead->offset, Vec3(0.5f, 0, 1));
    EXPECT_EQ(lead->steps, (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(pathOf(lead->target), "Field");
    EXPECT_EQ(pathOf(lead->anchor), "Ship/Gun");
    EXPECT_EQ(pathOf(lead->marker), "Field");
    ASSERT_EQ(lead->route.size(), 2u);
    EXPECT_EQ(pathOf(lead->route[0]), "Ship/Gun");
    EXPECT_EQ(pathOf(lead->route[1]), "Field");

    Gauge* gauge = ship->getComponent<Gauge>();
    ASSERT_NE(gauge, nullptr);
    EXPECT_FLOAT_EQ(gauge->level, 0.25f);
    EXPECT_EQ(gauge->unit, "m");        // default
    EXPECT_EQ(gauge->type, "digital");  // a field named "type", given under "fields"

    GameObject* gun = at("Ship/Gun");
    ASSERT_NE(gun, nullptr);
    EXPECT_FALSE(gun->activeSelf());
    Probe* gunProbe = gun->getComponent<Probe>();
    ASSERT_NE(gunProbe, nullptr);
    EXPECT_FALSE(gunProbe->enabled());
    EXPECT_EQ(gunProbe->count, 3);
    EXPECT_EQ(gunProbe->label, "probe");
    EXPECT_FALSE(gunProbe->target);
}

// Pilot comes first in the file but refers to Plane and Plane/Seat, which come later. Its awake
// can read them only if the whole file is built and wired before the first hook runs.
TEST_F(SceneTest, ForwardReferencesAreSetBeforeAnyAwake) {
    loadFixture("scenes/Forward.json");
    // Creation (file) order; the inactive object waits for its first activation.
    EXPECT_EQ(takeEvents(), (std::vector<std::string>{"pilot:awake", "pilot:onEnable", "plane:awake",
                                                      "plane:onEnable", "seat:awake", "seat:onEnable"}));
    Probe* pilot = probeAt("Pilot");
    ASSERT_NE(pilot, nullptr);
    EXPECT_EQ(pilot->awakeTarget, "Plane/Seat");  // declared after the pilot
    EXPECT_EQ(pilot->awakeAnchor, "Plane");
    EXPECT_EQ(pilot->awakeMarker, "Plane/Seat");
    EXPECT_EQ(pilot->awakeRoute, 2u);
    EXPECT_EQ(pilot->marker->id, 4);
    EXPECT_EQ(probeAt("Plane")->awakeTarget, "Pilot");

    Runtime::frame(1 / 60.f);
    // Loading runs awake and onEnable; start waits for the first frame. Stowed is missing here
    // because it is still inactive.
    EXPECT_EQ(takeEvents(), (std::vector<std::string>{"pilot:start", "plane:start", "seat:start"}));
    at("Plane/Stowed")->setActive(true);
    // Activation wakes the object at once, without a frame in between, while its start is still to
    // come.
    EXPECT_EQ(takeEvents(), (std::vector<std::string>{"stowed:awake", "stowed:onEnable"}));
}

// A second load into a scene that already holds objects must not mix the two sets. Paths cannot
// show this, since both objects are called "Field", so the test goes by the marker's id and by
// object identity.
TEST_F(SceneTest, ReferencesResolveAmongTheObjectsOfTheFileOnly) {
    // An object already in the scene with a name the file also uses neither satisfies nor
    // confuses the file's references.
    GameObject::create("Field");
    GameObject::create("Plane");
    loadFixture("scenes/Round.json");
    Probe* lead = probeAt("Ship");
    ASSERT_NE(lead, nullptr);
    ASSERT_TRUE(lead->marker);
    EXPECT_EQ(lead->marker->id, 9);
    // Both references must lead to the same object, the file's own Field with marker 9. The Field
    // created above has no Marker.
    EXPECT_EQ(lead->target.get(), &lead->marker->gameObject());

    std::string error;
    // "Plane" does exist in the scene, created above, but it is not in this document, so the
    // reference must fail.
    const Json refersOutside = Json::parse(R"({"objects": [
        {"name": "Pilot", "components": [{"type": "Probe", "target": {"ref": "Plane"}}]}]})");
    EXPECT_FALSE(SceneLoader::loadDocument(refersOutside, "outside", error));
    EXPECT_NE(error.find("outside: Pilot: Probe.target: reference \"Plane\": no object \"Plane\""),
              std::string::npos)
        << error;
}

// Saves a loaded scene, checks chosen parts of the result, then loads that result into a second
// scene and saves again. Equal output on both sides shows that the written form loses nothing it
// records.
TEST_F(SceneTest, SavingWritesEveryFieldAndReadsBackToTheSameFile) {
    loadFixture("scenes/Round.json");
    const int first = Runtime::activeScene();
    const Json saved = SceneLoader::saveScene(first, "Round");

    // What the file did not say is written too, and references are paths.
    ASSERT_EQ(saved["objects"].size(), 3u);
    const Json& ship = saved["objects"][0];
    EXPECT_EQ(ship["tag"], "Player");
    EXPECT_EQ(ship["transform"]["position"], Json::parse("[1.5, 0.1, -3]"));
    EXPECT_EQ(ship["transform"]["euler"], Json::parse("[10, 45, 350]"));
    const Json& lead = ship["components"][0];
    EXPECT_EQ(lead["type"], "Probe");
    EXPECT_EQ(lead["enabled"], true);
    EXPECT_EQ(lead["marker"], Json::parse(R"({"ref": "Field", "component": "Marker"})"));
    EXPECT_EQ(lead["route"], Json::parse(R"([{"ref": "Ship/Gun"}, {"ref": "Field"}])"));
    const Json& gauge = ship["components"][1];
    EXPECT_EQ(gauge["unit"], "m");
    // The key "type" beside the fields already names the component class, so Gauge's own field of
    // that name goes under "fields" to keep the two apart.
    EXPECT_EQ(gauge["fields"], Json::parse(R"({"type": "digital"})"));
    // Gauge is a plain Component, not a Behaviour, so it has no enabled state to write.
    EXPECT_FALSE(gauge.contains("enabled"));
    const Json& gun = ship["children"][0];
    EXPECT_EQ(gun["active"], false);
    EXPECT_EQ(gun["components"][0]["enabled"], false);
    // An empty reference is written as null, not left out.
    EXPECT_EQ(gun["components"][0]["target"], nullptr);
    // The prefab instance is written out in full, its own references following the new name.
    const Json& tower = saved["objects"][2];
    EXPECT_EQ(tower["name"], "EastTower");
    EXPECT_EQ(tower["components"][0]["target"], Json::parse(R"({"ref": "EastTower/Beacon"})"));

    const int second = Runtime::newSceneHandle();
    // Loading fills the active scene, so the new one has to be active first. The first scene stays
    // loaded with the same object names, which also shows that references do not cross between
    // scenes.
    Runtime::setActiveScene(second);
    std::string error;
    ASSERT_TRUE(SceneLoader::loadDocument(saved, "saved Round", error)) << error;
    const Json again = SceneLoader::saveScene(second, "Round");
    EXPECT_EQ(again, saved) << again.dump(1) << "\n---\n" << saved.dump(1);
    // The first scene's objects are untouched by the second load.
    EXPECT_EQ(SceneLoader::saveScene(first, "Round"), saved);
}

// The angles are awkward on purpose: close to or at a pitch of 90 degrees, where Euler angles are
// not unique, just beside 0 and 360, or with long fractions. The test does not compare the saved
// angles with the ones set; it asks that save, load and save again give the same document, so that
// repeated saving does not drift.
TEST_F(SceneTest, SavedEulerAnglesAreStableForAwkwardRotations) {
    GameObject* go = GameObject::create("Spinner");
    for (const Vec3 e : {Vec3(89.9999f, 30, 12), Vec3(-90, 0, 0), Vec3(359.99996f, 0.00004f, 180),
                         Vec3(33.3333f, 123.4567f, 271.1111f)}) {
        go->transform().setLocalEulerAngles(e);
        const Json first = SceneLoader::saveScene(Runtime::activeScene(), "S");
        const int next = Runtime::newSceneHandle();
        // Remembered before the switch, because the next pass saves the active scene again and
        // that must be the one holding Spinner.
        const int was = Runtime::activeScene();
        Runtime::setActiveScene(next);
        std::string error;
        ASSERT_TRUE(SceneLoader::loadDocument(first, "S", error)) << error;
        EXPECT_EQ(SceneLoader::saveScene(next, "S"), first) << e.x << " " << e.y << " " << e.z;
        // The copy is removed in each pass, and the active scene is then set back from the
        // destroyed one to the original.
        Runtime::destroyScene(next);
        Runtime::setActiveScene(was);
    }
}

}  // namespace
}  // namespace sky::test
