/*
 * Gives each scene test a fresh run and the means to look into it. SetUp restarts the runtime,
 * makes the component types known and loads the fixture build list; TearDown clears the run, the
 * build list and the events again. Probes append their hooks to one shared list, and takeEvents
 * empties it, so a test compares only what happened since its last call. Lookups by path return
 * null for a missing object, which the test has to check before use.
 */
#include "tests/engine/scene/SceneFixture.h"

namespace sky::test {

std::vector<std::string>& events() {
    static std::vector<std::string> list;
    return list;
}

void Probe::awake() {
    note("awake");
    // Copies the paths at this moment, so a test can tell a reference that was set before awake
    // from one filled in later.
    awakeTarget = target ? target->path() : "-";
    awakeAnchor = anchor ? anchor->gameObject().path() : "-";
    awakeMarker = marker ? marker->gameObject().path() : "-";
    awakeRoute = 0;
    for (const auto& r : route) awakeRoute += r ? 1 : 0;
}

void registerSceneTestTypes() {
    // SetUp calls this for every test, but the registered types outlast a test. Probe is added
    // last, so finding it means that Marker and Gauge are there too.
    if (TypeRegistry::has<Probe>()) return;
    TypeRegistry::add<Marker>("Marker").field("id", &Marker::id);
    TypeRegistry::add<Gauge>("Gauge")
        .field("level", &Gauge::level)
        .field("unit", &Gauge::unit)
        .field("type", &Gauge::type);
    TypeRegistry::add<Probe>("Probe")
        .field("count", &Probe::count)
        .field("speed", &Probe::speed)
        .field("armed", &Probe::armed)
        .field("label", &Probe::label)
        .field("offset", &Probe::offset)
        .field("steps", &Probe::steps)
        .field("route", &Probe::route)
        .field("target", &Probe::target)
        .field("anchor", &Probe::anchor)
        .field("marker", &Probe::marker);
}

std::filesystem::path fixtureRoot() {
    return std::filesystem::path(SKYROUTE_SOURCE_DIR) / "tests/fixtures/scene";
}

std::filesystem::path fixtureFile(const std::string& relative) {
    return fixtureRoot() / relative;
}

void SceneTest::SetUp() {
    Log::setPrinting(false);
    Runtime::startApplication();
    registerSceneTestTypes();
    Content::setRoot(fixtureRoot());
    std::string error;
    ASSERT_TRUE(Content::loadBuildList(error)) << error;
    // Cleared last, so that nothing logged or recorded during the setup shows up in the test.
    Log::clear();
    events().clear();
}

void SceneTest::TearDown() {
    Runtime::startApplication();
    // Only the list is emptied; the content root stays as the test left it until the next SetUp
    // sets it again.
    Content::setBuildList({});
    events().clear();
}

void SceneTest::loadFixture(const std::string& relative) {
    std::string error;
    ASSERT_TRUE(SceneLoader::loadFile(fixtureFile(relative), error)) << error;
}

GameObject* SceneTest::at(const std::string& path) {
    GameObject* found = nullptr;
    for (const auto& o : Runtime::objects()) {
        // An object already marked for destruction can still be listed; skipping it keeps it from
        // being found or counted as a second match.
        if (o->destroyRequested() || o->path() != path) continue;
        if (found) {
            ADD_FAILURE() << "two objects at " << path;
            return nullptr;
        }
        found = o.get();
    }
    return found;
}

Probe* SceneTest::probeAt(const std::string& path) {
    GameObject* go = at(path);
    return go ? go->getComponent<Probe>() : nullptr;
}

std::vector<std::string> SceneTest::takeEvents() {
    std::vector<std::string> out;
    out.swap(events());
    return out;
}

}  // namespace sky::test
