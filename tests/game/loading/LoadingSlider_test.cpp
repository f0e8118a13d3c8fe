// The loading slider and its entry point "SliderMgr": the asynchronous load by build index, the
// slider object outliving its scene and removing itself, and the splash form that fills first.
#include "tests/game/loading/LoadingFixture.h"

namespace sky::test {
namespace {

// Requesting this index has to bring up the scene named "LevelWithSlider", so the tests ask by
// number and then wait by name.
constexpr int kLevelWithSlider = 7;

class LoadingSliderTest : public LoadingTest {
  protected:
    // Looks the component up by object name on each call, so after a scene change it can give a
    // different manager. A test that wants to see the old one go must take a Ref first.
    sliderMgr& manager() { return component<sliderMgr>("SliderMgr"); }
};

TEST_F(LoadingSliderTest, EnableSliderLoadsTheIndexAndTheSliderOutlivesItsScene) {
    open("Menu");
    frame();
    ASSERT_FALSE(object("LoadingCanvas/LoadingSlider").activeSelf());
    // Goes through the registered method name with an int Arg, while the other tests call
    // enableSlider directly, so the binding is covered too.
    manager().callMethod("enableSlider", Arg::ofInt(kLevelWithSlider));
    EXPECT_EQ(sliderMgr::levelIndex, kLevelWithSlider);
    GameObject& slider = object("LoadingCanvas/LoadingSlider");
    EXPECT_TRUE(slider.activeInHierarchy());
    EXPECT_TRUE(slider.getComponent<GameSplash_AP>()->enabled());
    // A Ref tests false once its object is destroyed. It is taken before the change because the
    // object can no longer be reached by its path afterwards.
    const Ref<GameObject> kept = &slider;

    ASSERT_TRUE(framesUntilScene("LevelWithSlider", 10));
    // In the frame the level arrived the kept slider was still there; it went at that frame's end.
    ASSERT_FALSE(LoadingTestWatcher::keptSliderSeen.empty());
    EXPECT_TRUE(LoadingTestWatcher::keptSliderSeen.front());
    EXPECT_FALSE(kept);
    EXPECT_EQ(find("LoadingCanvas"), nullptr);
    // Comparing scene handles shows that the manager found now is the new level's own and not one
    // carried over from the menu.
    EXPECT_EQ(find("SliderMgr")->scene(), SceneManager::activeScene().handle);
    frame();
    // front() still holds the record from the arrival, back() the newest one, so one more frame
    // must have added a record without the slider.
    EXPECT_FALSE(LoadingTestWatcher::keptSliderSeen.back());
    // The level's own slider is untouched and waits for its own request.
    EXPECT_FALSE(object("LoadingSlider").activeSelf());
    EXPECT_EQ(sliderMgr::levelIndex, kLevelWithSlider);
    EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(LoadingSliderTest, OldSceneGoesWhileTheSliderStays) {
    open("Menu");
    frame();
    manager().enableSlider(1);
    // The manager is not kept like the canvas, so this Ref has to turn false when the Menu scene
    // goes.
    const Ref<sliderMgr> menuManager = &manager();
    frames(2);  // start, then the file is read
    EXPECT_EQ(sceneName(), "Menu");
    EXPECT_EQ(object("LoadingCanvas").scene(), 0);  // kept across the change
    ASSERT_TRUE(framesUntilScene("MainMenu", 5));
    EXPECT_FALSE(menuManager);
    EXPECT_NE(find("In MainMenu"), nullptr);
    EXPECT_EQ(find("LoadingCanvas"), nullptr);
}

// A level's rig holds its slider among the level manager, the aircraft and the HUD; only the slider's
// canvas may outlive the level, or the old rig would run on beside the new level while it loads.
TEST_F(LoadingSliderTest, OnlyTheSlidersCanvasOutlivesTheRigThatHoldsIt) {
    open("LevelRig");
    frame();
    component<sliderMgr>("Rig/SliderMgr").enableSlider(1);
    const Ref<GameObject> rig = &object("Rig");
    frames(2);  // start, then the file is read
    EXPECT_EQ(sceneName(), "LevelRig");
    EXPECT_EQ(object("LoadingSlider").scene(), 0);
    EXPECT_EQ(object("Rig").scene(), SceneManager::activeScene().handle);
    EXPECT_EQ(find("Rig/SliderMgr/LoadingSlider"), nullptr);
    ASSERT_TRUE(framesUntilScene("MainMenu", 5));
    EXPECT_FALSE(rig) << "the rig went with its level";
    frame();
    EXPECT_EQ(find("LoadingSlider"), nullptr);
}

TEST_F(LoadingSliderTest, AFailedLoadPutsTheSliderBackInTheRig) {
    errorsExpected = true;
    open("LevelRig");
    frame();
    component<sliderMgr>("Rig/SliderMgr").enableSlider(99);
    frames(3);
    EXPECT_EQ(sceneName(), "LevelRig");
    GameObject& slider = object("Rig/SliderMgr/LoadingSlider");
    EXPECT_FALSE(slider.activeSelf());
    EXPECT_EQ(slider.scene(), SceneManager::activeScene().handle);
    EXPECT_EQ(find("LoadingSlider"), nullptr);

    component<sliderMgr>("Rig/SliderMgr").enableSlider(1);
    ASSERT_TRUE(framesUntilScene("MainMenu", 10));
    frame();
    EXPECT_EQ(find("LoadingSlider"), nullptr);
    EXPECT_EQ(find("Rig"), nullptr);
}

TEST_F(LoadingSliderTest, LoadThatCompletesWhilePausedStillRemovesTheSlider) {
    open("LevelWithSlider");
    frame();
    // With scale 0 the scaled clock stands still, so a removal that waited for scaled seconds
    // would never come. The wait below is therefore limited by frames.
    Time::setTimeScale(0);
    manager().enableSlider(5);
    const Ref<GameObject> kept = &object("LoadingSlider");
    ASSERT_TRUE(framesUntilScene("Menu", 10));
    EXPECT_FALSE(kept);
    // Only the level's own content decides about time from here on.
    EXPECT_EQ(Time::timeScale(), 0);
}

TEST_F(LoadingSliderTest, RunningLoadSetsTimeScaleBackToOne) {
    open("LevelWithSlider");
    frame();
    // 0.5 is neither paused nor normal, so the 1 at the end must have been set during the load. A
    // scale of 0 is left alone, as the paused test shows.
    Time::setTimeScale(0.5f);
    manager().enableSlider(5);
    ASSERT_TRUE(framesUntilScene("Menu", 10));
    frame();
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(find("LoadingSlider"), nullptr) << "the level's slider went with the level";
}

TEST_F(LoadingSliderTest, ContinueFlagIsLeftToTheLevelWhenTheLoadIsQuick) {
    GameManager_AP::isLevel_Continue = true;
    open("Menu");
    frame();
    manager().enableSlider(kLevelWithSlider);
    frame();
    GameSplash_AP& splash = component<GameSplash_AP>("LoadingCanvas/LoadingSlider");
    // Both delayed calls are pending one frame after the request, which is the reference for the
    // test that expects neither of them in a level.
    EXPECT_TRUE(splash.isInvoking("set_false"));
    EXPECT_TRUE(splash.isInvoking("show_int"));
    ASSERT_TRUE(framesUntilScene("LevelWithSlider", 10));
    // 1.5 seconds is well past the 0.9 second delay, so a flag that is still set was really left
    // alone and is not just cleared late.
    runUntil(Time::time() + 1.5);
    EXPECT_TRUE(GameManager_AP::isLevel_Continue);
}

TEST_F(LoadingSliderTest, ContinueFlagClearsAfterPoint9SecondsWhenTheLoadHangs) {
    errorsExpected = true;  // no scene at that index
    GameManager_AP::isLevel_Continue = true;
    open("Menu");
    frame();
    // Nothing can replace the Menu scene here, so the slider lives long enough for its delay to
    // run out.
    manager().enableSlider(99);
    frame();
    const double t0 = Time::time();
    // 0.85 and 0.95 bracket the 0.9 second delay, counted from the frame after the request.
    runUntil(t0 + 0.85);
    EXPECT_TRUE(GameManager_AP::isLevel_Continue);
    runUntil(t0 + 0.95);
    EXPECT_FALSE(GameManager_AP::isLevel_Continue);
    runUntil(t0 + 2);
    EXPECT_EQ(sceneName(), "Menu");
    EXPECT_NE(find("LoadingCanvas/LoadingSlider"), nullptr);
    EXPECT_NE(errorLines().find("build index 99"), std::string::npos) << errorLines();
}

TEST_F(LoadingSliderTest, AFailedLoadLeavesTheSliderHiddenInItsSceneReadyForTheNextRequest) {
    errorsExpected = true;
    open("Menu");
    frame();
    manager().enableSlider(99);
    frames(3);
    EXPECT_EQ(sceneName(), "Menu");
    GameObject& slider = object("LoadingCanvas/LoadingSlider");
    EXPECT_FALSE(slider.activeSelf()) << "the player is not left behind a loading bar";
    EXPECT_FALSE(slider.getComponent<GameSplash_AP>()->enabled());
    EXPECT_EQ(object("LoadingCanvas").scene(), SceneManager::activeScene().handle)
        << "back in the scene, to go with it";
    EXPECT_EQ(Time::timeScale(), 1);

    manager().enableSlider(kLevelWithSlider);
    ASSERT_TRUE(framesUntilScene("LevelWithSlider", 10));
    frame();
    EXPECT_EQ(find("LoadingCanvas"), nullptr);
}

TEST_F(LoadingSliderTest, ContinueFlagIsNotTouchedOutsideTheClassicMenu) {
    GameManager_AP::isLevel_Continue = true;
    open("LevelWithSlider");
    frame();
    manager().enableSlider(5);
    // One frame is enough for the calls to be scheduled, as the menu test shows, so finding none
    // here is a real result.
    frame();
    GameSplash_AP& splash = component<GameSplash_AP>("LoadingSlider");
    EXPECT_FALSE(splash.isInvoking("set_false"));
    EXPECT_FALSE(splash.isInvoking("show_int"));
}

TEST_F(LoadingSliderTest, SliderWithoutLoaderIsReported) {
    errorsExpected = true;
    open("Menu");
    frame();
    // Only the component goes. The slider object stays, so the manager still has something to show
    // but nothing on it that can load.
    Runtime::destroy(object("LoadingCanvas/LoadingSlider").getComponent<GameSplash_AP>());
    frame();
    manager().enableSlider(3);
    // The index is stored even though no load can follow from it.
    EXPECT_EQ(sliderMgr::levelIndex, 3);
    frames(5);
    EXPECT_EQ(sceneName(), "Menu");
    EXPECT_NE(errorLines().find("SliderMgr: sliderMgr.loadingSlider carries no GameSplash_AP"),
              std::string::npos)
        << errorLines();
}

TEST_F(LoadingSliderTest, SplashWaitsFillsIn21FramesThenLoadsIndex1) {
    open("SliderSplash");
    GameSplash_AP& splash = component<GameSplash_AP>("LoadingSlider");
    Slider& slider = component<Slider>("LoadingSlider");
    frame();
    const double t0 = Time::time();  // start ran in this frame
    // Stops just short of the one-second delay, where the bar must still be empty.
    runUntil(t0 + 0.98);
    EXPECT_EQ(slider.value(), 0);
    EXPECT_FALSE(splash.loading);
    // The frame in which the delay ends sets the first step.
    for (int i = 0; i < 10 && slider.value() == 0; ++i) frame();
    // The loop above gives up after ten frames, so a bar that never moves fails here instead of
    // hanging. The first step must not come before the full second, apart from rounding.
    EXPECT_GE(Time::time(), t0 + 1.0 - 1e-4);
    EXPECT_NEAR(slider.value(), 0.05f, 1e-5);
    for (int step = 2; step <= 20; ++step) {
        frame();
        // One step of 0.05 per frame: step 2 gives 0.10, step 10 gives 0.50 and step 20 gives
        // 1.00. The min keeps float rounding from asking for more than full.
        EXPECT_NEAR(slider.value(), std::min(1.0f, 0.05f * step), 1e-4) << step;
    }
    frame();  // the 21st step, 1.05, shows full
    EXPECT_FLOAT_EQ(slider.value(), 1);
    EXPECT_FALSE(splash.loading) << "no load before the slider is full";
    EXPECT_EQ(sliderMgr::levelIndex, 1);
    // The load begins one frame after the 21st step, so the full bar is shown once before any
    // loading starts.
    frame();
    ASSERT_TRUE(splash.loading);
    // An operation that exists but is not done shows that the load runs asynchronously.
    EXPECT_FALSE(splash.loading->isDone());
    const Ref<GameObject> kept = &object("LoadingSlider");
    ASSERT_TRUE(framesUntilScene("MainMenu", 5));
    EXPECT_FALSE(kept);
    EXPECT_EQ(Time::timeScale(), 1);
}

}  // namespace
}  // namespace sky::test
