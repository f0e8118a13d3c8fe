// A class counts as placed only when a build-list scene reaches a component of it, through any
// chain of parts, including parts named by a field rather than placed.
#include <fstream>

#include "app/ClassUse.h"
#include "engine/scene/Content.h"
#include "tests/app/AppTest.h"

namespace sky {
namespace {

namespace fs = std::filesystem;

void write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

TEST(ClassUse, OnlyClassesReachedFromTheListedScenesArePlaced) {
    const fs::path root = testFolder() / "content";
    write(root / "scenes/A.json",
          R"({"objects": [{"name": "a", "components": [{"type": "X"}]},
                          {"prefab": "prefabs/p.json", "overrides": {"": {"W": {"on": true}}}}]})");
    // A field naming a part to spawn reaches it; parts that reach each other are read once.
    write(root / "prefabs/p.json",
          R"({"objects": [{"name": "p", "components": [{"type": "Y", "spawn": "prefabs/q.json"}]}]})");
    write(root / "prefabs/q.json",
          R"({"objects": [{"name": "q", "children": [{"name": "r", "components": [{"type": "Z"}]}]},
                          {"prefab": "prefabs/p.json"}]})");
    write(root / "prefabs/lone.json", R"({"objects": [{"name": "l", "components": [{"type": "U"}]}]})");
    write(root / "scenes/B.json", R"({"objects": [{"name": "b", "components": [{"type": "V"}]}]})");
    write(root / "scenes/Broken.json", R"({"objects": [{"name": "x", "components": [{"type": "T"}]})");
    const fs::path before = Content::root();
    Content::setRoot(root);
    const auto missing = classesNotPlaced({"A", "Broken", "NotMadeYet"}, {"X", "Y", "Z", "U", "V", "W", "T"});
    Content::setRoot(before);
    // W is only overridden, never added; U's part and V's scene are not reached; Broken cannot be read.
    EXPECT_EQ(missing, (std::vector<std::string>{"U", "V", "W", "T"}));
}

}  // namespace
}  // namespace sky
