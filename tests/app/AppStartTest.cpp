#include <fstream>

#include "app/AppStart.h"
#include "engine/core/Runtime.h"
#include "tests/app/AppTest.h"

namespace sky {
namespace {

Json readJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    return Json::parse(in, nullptr, false);
}

TEST_F(AppTest, TheFirstSceneDefaultsToBuildIndexZero) {
    load("");
    EXPECT_EQ(SceneManager::activeScene().name, "Start");
    EXPECT_EQ(SceneManager::activeScene().buildIndex, 0);
}

TEST_F(AppTest, TheFirstSceneMayBeANameAnIndexOrAFile) {
    load("Second");
    EXPECT_EQ(SceneManager::activeScene().name, "Second");
    load("2");
    EXPECT_EQ(SceneManager::activeScene().name, "Probe");
    load((fixtureContent() / "scenes" / "Second.json").string());
    EXPECT_EQ(SceneManager::activeScene().name, "Second");
}

TEST_F(AppTest, ASceneChangeSavesChangedPreferences) {
    load("");
    Prefs::setInt("p_Cash", 13000);
    SceneManager::load("Second");
    Runtime::frame(1 / 60.f);
    ASSERT_EQ(SceneManager::activeScene().name, "Second");
    EXPECT_EQ(readJson(options.prefs).value("p_Cash", 0), 13000);
    EXPECT_FALSE(Prefs::isDirty());
}

TEST_F(AppTest, FinishingSavesChangedPreferences) {
    Prefs::setString("pilot", "Ada");
    EXPECT_TRUE(finishApp());
    EXPECT_EQ(readJson(options.prefs).value("pilot", ""), "Ada");
}

TEST_F(AppTest, ABrokenSceneNamesFileObjectAndField) {
    std::string error;
    EXPECT_FALSE(loadFirstScene((fixtureContent() / "broken" / "BadTransform.json").string(), error));
    EXPECT_NE(error.find("BadTransform.json"), std::string::npos) << error;
    EXPECT_NE(error.find("Ground/Pole"), std::string::npos) << error;
    EXPECT_NE(error.find("position"), std::string::npos) << error;
    EXPECT_TRUE(SceneManager::takeLoadFailure().empty());  // reported once, by the caller
}

TEST_F(AppTest, AnUnusablePreferencesPathIsRefused) {
    AppOptions bad = options;
    bad.prefs = testFolder();  // a folder
    std::string error;
    EXPECT_FALSE(startApp(bad, input, error));
    EXPECT_TRUE(error.starts_with("--prefs: ")) << error;
    EXPECT_NE(error.find(bad.prefs.string()), std::string::npos) << error;
}

TEST_F(AppTest, WithoutABuildListOnlySceneFilesLoad) {
    AppOptions bare = options;
    bare.content = fixtureContent() / "broken";  // no build.json there
    std::string error;
    ASSERT_TRUE(startApp(bare, input, error)) << error;
    EXPECT_FALSE(loadFirstScene("", error));
    EXPECT_NE(error.find("build"), std::string::npos) << error;
    error.clear();
    EXPECT_TRUE(loadFirstScene((fixtureContent() / "scenes" / "Second.json").string(), error)) << error;
}

TEST_F(AppTest, EachStartIsAFreshRun) {
    load("Probe");
    Runtime::frame(1 / 60.f);
    ProbeCounter::total = 9;
    std::string error;
    ASSERT_TRUE(startApp(options, input, error)) << error;
    EXPECT_TRUE(Runtime::objects().empty());
    EXPECT_EQ(ProbeCounter::total, 0);
    EXPECT_EQ(SceneManager::activeScene().name, "");
}

}  // namespace
}  // namespace sky
