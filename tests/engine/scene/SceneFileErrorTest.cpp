// Broken scene files: each gives one message naming the file, the object path and the field, and
// leaves nothing behind — no objects, no components, no hooks run.
#include "tests/engine/scene/SceneFixture.h"

namespace sky::test {
namespace {

// One broken file and the text its message must hold. The parts are searched for one by one, so
// their order does not matter and the wording between them is free.
struct BrokenFile {
    const char* file;                // under tests/fixtures/scene/broken/
    std::vector<std::string> parts;  // each must appear in the message
};

void PrintTo(const BrokenFile& c, std::ostream* os) {
    *os << c.file;
}

// Each row becomes one test. An error inside a prefab has to name both places: for
// error_in_prefab.json the message holds the prefab's own file and path (bad_field.json,
// Shed/Door) and also where the scene uses it (Base/Depot). Positions count from 0, so
// "components[1]" is the second component.
const BrokenFile kBrokenFiles[] = {
    {"unknown_type.json", {"Base/Hut: components[1]", "unknown component type \"Teleporter\""}},
    {"unknown_field.json", {"Base/Hut: Probe.colour", "unknown field"}},
    {"wrong_kind.json", {"Base/Hut: Probe.count", "expected an integer"}},
    {"wrong_kind_in_list.json", {"Base/Hut: Probe.steps", "item 1", "expected an integer"}},
    {"dangling_ref.json", {"Base/Hut: Probe.target", "reference \"Base/Nowhere\"", "no child \"Nowhere\""}},
    {"dangling_ref_in_list.json", {"Base/Hut: Probe.route[1]", "reference \"Gone\"", "no object \"Gone\""}},
    {"ref_to_missing_component.json",
     {"Base/Hut: Probe.marker", "reference \"Base\"", "no component Marker"}},
    {"self_prefab.json",
     {"self.json", "Mirror/children[0]: prefab \"prefabs/self.json\" includes itself",
      "prefabs/self.json -> prefabs/self.json", "instanced as Base/Hall"}},
    {"prefab_loop.json",
     {"loop_b.json", "LoopB/Step/children[0]: prefab \"prefabs/loop_a.json\" includes itself",
      "prefabs/loop_a.json -> prefabs/loop_b.json -> prefabs/loop_a.json"}},
    {"truncated.json",
     {"not valid JSON at byte 108 (objects[0].children[0].components[0].type)", "missing closing quote"}},
    // JSON has no infinity; the parser refuses a number beyond the double range, with its place.
    {"infinite_position.json",
     {"not valid JSON at byte 114 (objects[0].children[0].transform.position[1])", "number overflow"}},
    // The JSON parser would stop at a NUL as at the end of the text and never see what follows.
    {"nul_then_garbage.json", {"not valid JSON at byte 138", "a NUL byte"}},
    {"duplicate_key.json", {"key \"count\" is given twice", "objects[0].children[0].components[0]"}},
    {"float_overflow_scale.json", {"Base/Pole: transform.scale", "not a finite number"}},
    {"ambiguous_ref.json",
     {"Base/Hut: Probe.target", "reference \"Tower/Light\"", "2 children named \"Light\"", "ambiguous"}},
    {"ambiguous_root_ref.json",
     {"Base/Hut: Probe.anchor", "reference \"Pair\"", "2 objects are named \"Pair\"", "ambiguous"}},
    {"unknown_object_key.json", {"Base/Hut: unknown key \"colour\""}},
    {"unknown_transform_key.json", {"Base/Pole: transform: unknown key \"rotation\""}},
    {"unknown_scene_key.json", {"unknown key \"lighting\""}},
    {"missing_prefab.json",
     {"Base/Depot: prefab \"prefabs/nope.json\" cannot be used", "nope.json: no such file"}},
    {"escaping_prefab.json", {"Base/Depot: prefab \"../scene/prefabs/tower.json\"", "without \"..\""}},
    {"two_root_prefab.json", {"Base/Depot: prefab \"prefabs/two_roots.json\"", "exactly one root"}},
    {"error_in_prefab.json",
     {"bad_field.json: Shed/Door: Probe.count: expected an integer", "instanced as Base/Depot in",
      "error_in_prefab.json"}},
    {"enabled_on_plain.json", {"Base/Hut: Gauge.enabled", "only behaviours"}},
    {"missing_name.json", {"objects[1]: an object needs a \"name\""}},
    {"bad_override_path.json",
     {"Base/Tower: overrides \"Beacon/Lamp\"", "\"Tower/Beacon\" has no child \"Lamp\""}},
    {"override_missing_component.json", {"Base/Tower/Beacon: overrides: the object has no Gauge"}},
    {"override_unknown_field.json", {"Base/Tower/Beacon: Marker.colour: unknown field"}},
    {"missing_scene_ref.json",
     {"rig.json: Rig/Wiring: Probe.anchor: reference \"/Pad/Light\"",
      "no object \"Pad\" at the top of the scene", "placed in"}},
    {"override_active_kind.json", {"Rig/Airport/ControlTower: overrides: active", "expected true or false"}},
    {"override_bad_pose.json", {"Rig/Wiring: transform: unknown key \"spin\""}},
    {"override_wildcard_missing.json", {"Rig/Airport/ControlTower/Base: overrides: the object has no Probe"}},
    {"override_wildcard_partial.json", {"Rig: overrides \"Air*/Apron\"", "must stand alone"}},
    {"override_wildcard_leaf.json", {"Rig: overrides \"Wiring/*\"", "\"Wiring\" has no children"}},
    {"components_not_a_list.json", {"Base/Hut: \"components\" must be a list"}},
    {"not_an_object.json", {"expected an object"}},
};

class SceneFileErrorTest : public SceneTest, public ::testing::WithParamInterface<BrokenFile> {};

// Loads a broken file beside one healthy object, then checks the message and the state left
// behind. Loading is all or nothing: objects read before the error must not stay.
TEST_P(SceneFileErrorTest, OneMessageNamingWhereAndNothingLeft) {
    const BrokenFile& c = GetParam();
    // Something that was there before the load must stay, untouched.
    GameObject* keeper = GameObject::create("Keeper");
    keeper->addComponent<Probe>()->label = "keeper";
    // Drops what the keeper recorded while it was set up, so the list checked after the load holds
    // only later hooks.
    takeEvents();
    // Taken once the keeper is complete, so an equal count afterwards shows that the failed load
    // left no extra Object alive, even one that Runtime::objects() does not list.
    const std::uint32_t liveBefore = Object::liveCount();

    std::string error;
    const std::filesystem::path file = fixtureFile(std::string("broken/") + c.file);
    EXPECT_FALSE(SceneLoader::loadFile(file, error));

    // This runs for every row, so the scene file must be named even when the error lies in a
    // prefab it uses.
    EXPECT_NE(error.find(file.string()), std::string::npos) << "names the file: " << error;
    for (const auto& part : c.parts)
        EXPECT_NE(error.find(part), std::string::npos) << part << " in: " << error;
    // An error passed up through several prefabs must still be a single line.
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    ASSERT_EQ(Runtime::objects().size(), 1u);
    EXPECT_EQ(Runtime::objects()[0].get(), keeper);
    EXPECT_EQ(Object::liveCount(), liveBefore);
    EXPECT_TRUE(takeEvents().empty()) << "no hook ran for the objects of a failed file";

    // The next frame runs only the keeper.
    Runtime::frame(1 / 60.f);
    // The keeper's start was still pending, so one entry is due. An active probe left over from
    // the failed file would add its own here.
    EXPECT_EQ(takeEvents(), std::vector<std::string>{"keeper:start"});
}

INSTANTIATE_TEST_SUITE_P(BrokenFiles, SceneFileErrorTest, ::testing::ValuesIn(kBrokenFiles),
                         [](const ::testing::TestParamInfo<BrokenFile>& info) {
                             // Turns the file name into the test name: "prefab_loop.json" is cut
                             // at the first dot to "prefab_loop" and becomes "prefabloop".
                             // GoogleTest refuses a dot in a parameter name and needs unique
                             // names, so two files that differ only in underscores cannot both be
                             // listed.
                             std::string name = info.param.file;
                             name = name.substr(0, name.find('.'));
                             std::erase(name, '_');
                             return name;
                         });

// The path in the message starts at the prefab's own root, Shed, not at the parent it was meant
// for. Afterwards the parent has no child and the live count is as before, so a half-built
// instance is neither attached nor kept.
TEST_F(SceneTest, AFailedPrefabInstantiationLeavesNothing) {
    GameObject* parent = GameObject::create("Parent");
    const std::uint32_t liveBefore = Object::liveCount();
    std::string error;
    EXPECT_EQ(SceneLoader::instantiatePrefab("prefabs/bad_field.json", &parent->transform(), error), nullptr);
    EXPECT_NE(error.find("bad_field.json: Shed/Door: Probe.count"), std::string::npos) << error;
    EXPECT_EQ(parent->transform().childCount(), 0u);
    EXPECT_EQ(Object::liveCount(), liveBefore);

    // Emptied so that the text checked next can only come from the second call.
    error.clear();
    EXPECT_EQ(SceneLoader::instantiatePrefab("/etc/hosts", nullptr, error), nullptr);
    EXPECT_NE(error.find("relative path"), std::string::npos) << error;
}

// The message is compared whole: with no file to read, there is no object path or field to add
// after the file name.
TEST_F(SceneTest, AMissingSceneFileIsNamed) {
    std::string error;
    const auto file = fixtureFile("scenes/Nowhere.json");
    EXPECT_FALSE(SceneLoader::loadFile(file, error));
    EXPECT_EQ(error, file.string() + ": no such file");
}

}  // namespace
}  // namespace sky::test
