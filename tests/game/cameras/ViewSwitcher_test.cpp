// The camera button's round of views on tests/fixtures/cameras/view_switcher.json: an aircraft with
// three views of its own after the level's main (chase) camera.
#include "game/cameras/ViewSwitcher.h"

#include "engine/core/Messages.h"
#include "tests/game/cameras/CameraFixture.h"

namespace sky::test {
namespace {

// Drives the camera round through messages and frames, then reads back which cameras are active
// and enabled. A test loads the scene, runs a frame, sends its presses to the aircraft and runs
// another frame before it looks. Where all four cameras exist, the check boils down to one name,
// which is empty when no camera or several are on, so a match proves that exactly one draws.
class ViewSwitcherTest : public CameraTest {
  protected:
    void SetUp() override {
        CameraTest::SetUp();
        ViewSwitcher::registerType();
    }
    // Sent to the aircraft although the component sits on its child "Aircraft/Views", so a press
    // counts only if the broadcast reaches the children.
    static void press() { broadcastMessage(object("Aircraft"), "switchCamera"); }
    /// Which camera draws: "Main Camera" or the view's name; "" when none or more than one.
    static std::string drawing() {
        std::string shown;
        int count = 0;
        for (const char* path :
             {"Main Camera", "Aircraft/Views/Cockpit", "Aircraft/Views/Tower", "Aircraft/Views/Swipe"}) {
            GameObject& o = object(path);
            if (o.activeInHierarchy() && o.getComponent<Camera>()->enabled()) {
                shown = o.name();
                ++count;
            }
        }
        return count == 1 ? shown : std::string();
    }
};

TEST_F(ViewSwitcherTest, EachPressShowsTheNextViewAndTheLastGoesBackToTheChase) {
    load("view_switcher.json");
    frame();
    EXPECT_EQ(drawing(), "Main Camera") << "the views start hidden";
    // Three views and the chase make a round of four, so the fifth press begins the second round,
    // at index 0.
    for (const char* expected : {"Cockpit", "Tower", "Swipe", "Main Camera", "Cockpit"}) {
        press();
        frame();
        EXPECT_EQ(drawing(), expected);
    }
    EXPECT_EQ(component<ViewSwitcher>("Aircraft/Views").current, 0);
}

TEST_F(ViewSwitcherTest, AViewThatIsGoneIsPassedOver) {
    load("view_switcher.json");
    frame();
    Runtime::destroy(&object("Aircraft/Views/Tower"));
    frame();
    press();
    press();
    frame();
    // The gap keeps its place in the list: the first press gives 0 (Cockpit), the second skips 1
    // and stops at 2 (Swipe).
    EXPECT_EQ(component<ViewSwitcher>("Aircraft/Views").current, 2);
    EXPECT_TRUE(object("Aircraft/Views/Swipe").activeInHierarchy());
    EXPECT_FALSE(object("Aircraft/Views/Cockpit").activeInHierarchy());
    EXPECT_FALSE(object("Main Camera").getComponent<Camera>()->enabled());
}

TEST_F(ViewSwitcherTest, HidingTheAircraftInAViewGivesTheMainCameraBack) {
    load("view_switcher.json");
    frame();
    press();
    frame();
    ASSERT_EQ(drawing(), "Cockpit");
    object("Aircraft").setActive(false);
    frame();
    EXPECT_EQ(drawing(), "Main Camera");
    press();  // an inactive aircraft hears nothing
    EXPECT_TRUE(object("Main Camera").getComponent<Camera>()->enabled());
    // Had the press got through, the view shown now would be Tower, the one after Cockpit.
    object("Aircraft").setActive(true);
    frame();
    EXPECT_EQ(drawing(), "Cockpit") << "shown again, in the view it had";
}

TEST_F(ViewSwitcherTest, BeforeTheFirstPressTheMainCameraIsLeftAsTheLevelSetIt) {
    load("view_switcher.json",
         [](Json& doc) { componentIn(doc, "Main Camera", "Camera")["enabled"] = false; });
    frame();
    EXPECT_FALSE(object("Main Camera").getComponent<Camera>()->enabled()) << "an opening shot runs";
    EXPECT_FALSE(object("Aircraft/Views/Cockpit").activeSelf());
}

TEST_F(ViewSwitcherTest, WithoutAMainCameraTheViewsStillGoRound) {
    load("view_switcher.json", [](Json& doc) { objectIn(doc, "Main Camera")["tag"] = "Untagged"; });
    frame();
    press();
    press();
    frame();
    EXPECT_TRUE(object("Aircraft/Views/Tower").activeSelf());
    EXPECT_FALSE(object("Aircraft/Views/Cockpit").activeSelf());
}

}  // namespace
}  // namespace sky::test
