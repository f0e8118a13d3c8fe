// The start splash: it switches the main menu's sounds on, fills its bar and loads the next scene in
// the build order.
#include "tests/game/loading/LoadingFixture.h"

namespace sky::test {
namespace {

// Runs the splash scene by game time and checks the stored sound setting, the bar's fill and which
// scene follows. The load is requested once the bar is full, after about two seconds. The last two
// tests run well past that point to show that a load that cannot succeed is reported once, not
// again on each later frame.
class StartSplashTest : public LoadingTest {};

TEST_F(StartSplashTest, SoundsAreOnAfterEveryStartWhateverWasStored) {
    // The 7 shows that a stored value that is neither 0 nor 1 is overwritten too.
    for (const int stored : {0, 1, 7}) {
        Prefs::setInt(keys::Sounds_on, stored);
        open("Splash");
        frame();
        EXPECT_EQ(Prefs::getInt(keys::Sounds_on), 1) << stored;
    }
}

TEST_F(StartSplashTest, FillsThenLoadsTheNextBuildIndex) {
    open("Splash");
    Image& bar = component<Image>("Canvas/Bar");
    runUntil(1.0);
    EXPECT_NEAR(bar.fillAmount(), 0.5f, 0.01f);
    runUntil(1.97);
    EXPECT_EQ(sceneName(), "Splash");
    ASSERT_TRUE(framesUntilScene("MainMenu", 5));
    EXPECT_EQ(SceneManager::activeScene().buildIndex, 1);
    EXPECT_NE(find("In MainMenu"), nullptr);
}

TEST_F(StartSplashTest, ANextSceneThatDoesNotLoadIsAskedForOnce) {
    errorsExpected = true;
    // Replaces the list read in SetUp, and must come before the splash opens so that index 1 names
    // the scene without a file.
    Content::setBuildList({"Splash", "Nowhere"});  // no file for the scene after the splash
    open("Splash");
    runUntil(4);
    EXPECT_EQ(sceneName(), "Splash");
    EXPECT_EQ(Log::errorCount(), 1u) << errorLines();
    EXPECT_EQ(SceneManager::failedLoads(), 1);
    EXPECT_NE(errorLines().find("Nowhere.json"), std::string::npos) << errorLines();
}

TEST_F(StartSplashTest, SplashOutsideTheBuildListDoesNotStartTheGameOver) {
    errorsExpected = true;
    std::string error;
    ASSERT_TRUE(SceneManager::loadNow(
        (std::filesystem::path(SKYROUTE_SOURCE_DIR) / "tests/fixtures/loading/loose_splash.json").string(),
        error))
        << error;
    // A next index computed from -1 would be 0, the first scene in the list, so the splash has to
    // stay where it is.
    ASSERT_EQ(SceneManager::activeScene().buildIndex, -1);
    runUntil(3);
    EXPECT_EQ(sceneName(), "loose_splash");
    std::size_t lines = 0;
    for (const LogLine& line : Log::lines())
        lines +=
            line.channel == LogChannel::Error && line.text.find("not in the build list") != std::string::npos;
    EXPECT_EQ(lines, 1u) << errorLines();
}

}  // namespace
}  // namespace sky::test
