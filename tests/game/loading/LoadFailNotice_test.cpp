// The answer to a scene that does not load: the loading screens go, the screen the player came
// from comes back with a short notice, and failures of earlier scenes are not answered again.
#include "game/menus/LoadFailNotice.h"

#include "tests/game/loading/LoadingFixture.h"

namespace sky::test {
namespace {

class LoadFailNoticeTest : public LoadingTest {
  protected:
    void SetUp() override {
        LoadingTest::SetUp();
        LoadFailNotice::registerType();
        errorsExpected = true;
    }

    /// A menu screen, a loading screen over it and a hidden notice, answered by a LoadFailNotice.
    LoadFailNotice& build() {
        levels = GameObject::create("Levels");
        loadingPanel = GameObject::create("Loading");
        panel = GameObject::create("Notice");
        label = panel->addComponent<Text>();
        panel->setActive(false);
        auto* notice = GameObject::create("Answer")->addComponent<LoadFailNotice>();
        notice->hideOnFailure = {loadingPanel};
        notice->showOnFailure = {levels};
        notice->notice = panel;
        notice->noticeText = label;
        notice->noticeSeconds = 2;
        return *notice;
    }

    void askFor(const std::string& scene) {
        levels->setActive(false);  // the loading screen replaced it
        loadingPanel->setActive(true);
        SceneManager::load(scene);
    }

    GameObject* levels = nullptr;
    GameObject* loadingPanel = nullptr;
    GameObject* panel = nullptr;
    Text* label = nullptr;
};

TEST_F(LoadFailNoticeTest, AFailedLoadBringsTheMenuBackWithANoticeThatGoesAway) {
    open("Menu");
    LoadFailNotice& notice = build();
    notice.message = "That level is not here.";
    frame();
    askFor("Nowhere");  // refused at once, not in the build list
    frame();
    EXPECT_TRUE(levels->activeSelf());
    EXPECT_FALSE(loadingPanel->activeSelf());
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(label->text, "That level is not here.");

    Time::setTimeScale(0);  // a paused game still takes the notice down
    frames(100);            // 1.7 s
    EXPECT_TRUE(panel->activeSelf());
    frames(30);
    EXPECT_FALSE(panel->activeSelf());
    Time::setTimeScale(1);

    // A second failure is answered again.
    askFor("Nowhere");
    frame();
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_FALSE(loadingPanel->activeSelf());
}

TEST_F(LoadFailNoticeTest, AFileThatDoesNotLoadIsAnsweredAfterTheLoadingScreenAskedForIt) {
    const std::filesystem::path content = std::filesystem::path(::testing::TempDir()) / "notice-missing";
    std::filesystem::remove_all(content);
    std::filesystem::copy(std::filesystem::path(SKYROUTE_SOURCE_DIR) / "tests/fixtures/loading", content,
                          std::filesystem::copy_options::recursive);
    std::filesystem::remove(content / "scenes" / "LevelWithSlider.json");
    Content::setRoot(content);
    open("Menu");
    build();
    frame();
    askFor("LevelWithSlider");
    EXPECT_TRUE(loadingPanel->activeSelf());
    frame();  // the file is looked for at the start of this frame
    EXPECT_EQ(sceneName(), "Menu");
    EXPECT_FALSE(loadingPanel->activeSelf());
    EXPECT_TRUE(levels->activeSelf());
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_NE(SceneManager::lastFailure().find("LevelWithSlider.json"), std::string::npos)
        << SceneManager::lastFailure();
    std::filesystem::remove_all(content);
}

TEST_F(LoadFailNoticeTest, FailuresBeforeTheScreenOpenedAreNotItsToAnswer) {
    open("Menu");
    SceneManager::load("Nowhere");
    frame();
    build();
    frames(3);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(loadingPanel->activeSelf());
}

}  // namespace
}  // namespace sky::test
