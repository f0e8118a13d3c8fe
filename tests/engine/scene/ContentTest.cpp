// The content folder and the build list: paths stay inside the folder, a bad list is refused whole.
#include "tests/engine/scene/SceneFixture.h"

namespace sky::test {
namespace {

// A refusal is an empty path, with no error text. An accepted path is joined as written: "./"
// stays in the result, and since filesystem paths compare element by element, "sounds/click.wav"
// would not equal it.
TEST_F(SceneTest, ContentPathsStayInsideTheContentFolder) {
    EXPECT_EQ(Content::resolve("prefabs/tower.json"), fixtureRoot() / "prefabs/tower.json");
    EXPECT_EQ(Content::resolve("sounds/./click.wav"), fixtureRoot() / "sounds/./click.wav");
    // "prefabs/.." would lead only back to the content folder itself, yet it is refused like the
    // paths that leave it.
    for (const char* refused :
         {"/etc/passwd", "../secret.json", "prefabs/../../x.json", "prefabs/..", "", ".."})
        EXPECT_TRUE(Content::resolve(refused).empty()) << refused;
}

TEST_F(SceneTest, TheBuildListGivesNamesIndicesAndFiles) {
    // Stops here on a wrong count, because the next lines dereference the names at 0 and 4.
    ASSERT_EQ(Content::sceneCount(), 5);
    EXPECT_EQ(*Content::sceneNameAt(0), "Hangar");
    EXPECT_EQ(*Content::sceneNameAt(4), "Misnamed");
    EXPECT_EQ(Content::sceneNameAt(5), nullptr);
    EXPECT_EQ(Content::sceneNameAt(-1), nullptr);
    EXPECT_EQ(Content::buildIndexOf("Runway"), 1);
    // Names match by case.
    EXPECT_EQ(Content::buildIndexOf("runway"), -1);
    EXPECT_EQ(Content::scenePath("Runway"), fixtureRoot() / "scenes" / "Runway.json");
}

struct BadList {
    const char* folder;  // under tests/fixtures/scene/buildlists/
    const char* message;
};

// GoogleTest finds this through the parameter's namespace and prints the folder for a case instead
// of its raw bytes.
void PrintTo(const BadList& c, std::ostream* os) {
    *os << c.folder;
}

class BuildListErrorTest : public SceneTest, public ::testing::WithParamInterface<BadList> {};

// SetUp has already loaded a good list of five scenes, so a count of 0 shows that the failed load
// dropped it. In the "duplicate" case a "Splash" stands before the repeated one at scenes[2], and
// it must be gone as well: no part of the new list is kept.
TEST_P(BuildListErrorTest, IsRefusedWhole) {
    Content::setRoot(fixtureFile(std::string("buildlists/") + GetParam().folder));
    std::string error;
    EXPECT_FALSE(Content::loadBuildList(error));
    EXPECT_NE(error.find((Content::root() / "build.json").string()), std::string::npos) << error;
    EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
    EXPECT_EQ(Content::sceneCount(), 0);  // the previous list is gone too
    EXPECT_EQ(Content::buildIndexOf("Splash"), -1);
}

INSTANTIATE_TEST_SUITE_P(
    Files, BuildListErrorTest,
    ::testing::Values(BadList{"not_object", "expected an object"},
                      BadList{"duplicate", "scenes[2]: \"Splash\" is listed twice"},
                      BadList{"separator", "scenes[1]: scene name \"../Menu\" holds a path separator"},
                      BadList{"not_text", "scenes[1]: expected a scene name"},
                      BadList{"unknown_key", "unknown key \"first\""},
                      BadList{"no_scenes", "unknown key \"levels\""},
                      BadList{"truncated", "not valid JSON at byte"},
                      BadList{"key_twice", "key \"scenes\" is given twice"},
                      BadList{"absent", "no such file"}));

}  // namespace
}  // namespace sky::test
