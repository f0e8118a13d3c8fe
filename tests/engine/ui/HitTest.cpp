/*
 * Checks which widget a tap reaches when several lie under the finger or some are hidden. The
 * order is decided first by the canvas's sortOrder and then by place in the hierarchy, later ones
 * on top. The widget found need not handle the tap itself: a click climbs to the nearest ancestor
 * that takes it. Each button calls take with its own number, so the text returned by tapped names
 * the button that answered.
 */
#include "tests/engine/ui/UiFixture.h"

namespace sky {
namespace {

// Two overlapping buttons, each calling its own probe method; "Under" first in the hierarchy.
class HitTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        canvas = makeCanvas();
        probe = GameObject::create("Probe")->addComponent<UiCallProbe>();
        // Under spans 100 to 300 and Over 150 to 350 on both axes, so they overlap from 150 to 300
        // and each has a part to itself.
        under = makeOn<Button>("Under", *canvas, {100, 100, 200, 200});
        over = makeOn<Button>("Over", *canvas, {150, 150, 200, 200});
        ASSERT_EQ(setField(*under, "onClick", Json::array({call("Probe", "take", 1)})), "");
        ASSERT_EQ(setField(*over, "onClick", Json::array({call("Probe", "take", 2)})), "");
    }
    // Calls are joined with commas, so a tap that reached both buttons would read "take 1, take 2"
    // and fail. An empty string means that no binding ran.
    std::string tapped(Vec2 at) {
        probe->calls.clear();
        tap(at);
        std::string out;
        for (const std::string& c : probe->calls) out += (out.empty() ? "" : ", ") + c;
        return out;
    }

    Canvas* canvas = nullptr;
    UiCallProbe* probe = nullptr;
    Button* under = nullptr;
    Button* over = nullptr;
};

TEST_F(HitTest, TheLaterWidgetInTheHierarchyWinsWhereTheyOverlap) {
    EXPECT_EQ(tapped({200, 200}), "take 2");
    EXPECT_EQ(tapped({120, 120}), "take 1") << "only the lower one is there";
    EXPECT_EQ(tapped({320, 320}), "take 2");
    EXPECT_EQ(tapped({50, 50}), "") << "nothing there";
    // Edges: left and bottom inside, right and top outside.
    EXPECT_EQ(tapped({100, 100}), "take 1");
    // Over's right edge is at 150 + 200 = 350, which is already outside.
    EXPECT_EQ(tapped({350, 200}), "");

    // Detaching and attaching again puts a widget at the end of its siblings. Passing false keeps
    // its placement relative to the parent, so the same points can be tapped afterwards.
    over->transform().setParent(nullptr, false);
    over->transform().setParent(&canvas->transform(), false);  // still last
    EXPECT_EQ(tapped({200, 200}), "take 2");
    under->transform().setParent(nullptr, false);
    under->transform().setParent(&canvas->transform(), false);  // now last
    EXPECT_EQ(tapped({200, 200}), "take 1");
}

TEST_F(HitTest, AHigherSortOrderWinsWhateverTheHierarchy) {
    Canvas* popup = makeCanvas("Popup", 10);
    Canvas* behind = makeCanvas("Behind", -1);
    auto* popupButton = makeOn<Button>("PopupButton", *popup, {180, 180, 20, 20});
    ASSERT_EQ(setField(*popupButton, "onClick", Json::array({call("Probe", "take", 3)})), "");
    auto* behindButton = makeOn<Button>("BehindButton", *behind, {0, 0, 1280, 720});
    ASSERT_EQ(setField(*behindButton, "onClick", Json::array({call("Probe", "take", 4)})), "");
    EXPECT_EQ(tapped({190, 190}), "take 3");
    // The popup button spans 180 to 200, and its right and top edges are outside, so this point
    // falls through to Over.
    EXPECT_EQ(tapped({200, 200}), "take 2");
    // The fixture's canvas has nothing at this point, so the tap goes on to the canvas behind it.
    EXPECT_EQ(tapped({50, 50}), "take 4");
    // This puts the canvas below Behind, which is at -1, and its full-screen button now covers
    // both others.
    canvas->sortOrder = -2;
    EXPECT_EQ(tapped({200, 200}), "take 4");
}

TEST_F(HitTest, ALabelOnAButtonPassesTheTapToTheButton) {
    Text* label = makeWidget("Label", *over, {10, 10, 100, 30})->addComponent<Text>();
    label->text = "Play";
    // The label covers 160 to 260 by 160 to 190 and is itself what is hit; the click then goes to
    // Over as its ancestor.
    EXPECT_EQ(UiQueries::hitAt({200, 170}), &label->gameObject());
    EXPECT_EQ(tapped({200, 170}), "take 2");
}

TEST_F(HitTest, WidgetsThatAreNotShownOrNotTargetsAreNotHit) {
    struct Case {
        const char* what;
        // Plain function pointers suffice because the lambdas capture nothing; the widgets are
        // passed in. Each show undoes its hide, since the rows share one scene.
        void (*hide)(Button& over, Canvas& canvas);
        void (*show)(Button& over, Canvas& canvas);
        const char* expected;  // a tap in the overlap
    };
    const Case cases[] = {
        {"object inactive", [](Button& b, Canvas&) { b.gameObject().setActive(false); },
         [](Button& b, Canvas&) { b.gameObject().setActive(true); }, "take 1"},
        {"image disabled", [](Button& b, Canvas&) { b.getComponent<Image>()->setEnabled(false); },
         [](Button& b, Canvas&) { b.getComponent<Image>()->setEnabled(true); }, "take 1"},
        {"not a raycast target", [](Button& b, Canvas&) { b.getComponent<Image>()->raycastTarget = false; },
         [](Button& b, Canvas&) { b.getComponent<Image>()->raycastTarget = true; }, "take 1"},
        // The image still stops the tap, but a disabled button does nothing with it.
        {"button disabled", [](Button& b, Canvas&) { b.setEnabled(false); },
         [](Button& b, Canvas&) { b.setEnabled(true); }, ""},
        {"canvas disabled", [](Button&, Canvas& c) { c.setEnabled(false); },
         [](Button&, Canvas& c) { c.setEnabled(true); }, ""},
        {"canvas object inactive", [](Button&, Canvas& c) { c.gameObject().setActive(false); },
         [](Button&, Canvas& c) { c.gameObject().setActive(true); }, ""},
    };
    for (const Case& c : cases) {
        c.hide(*over, *canvas);
        EXPECT_EQ(tapped({200, 200}), c.expected) << c.what;
        c.show(*over, *canvas);
        // This confirms that the widget is back, so one row cannot spoil the next.
        EXPECT_EQ(tapped({200, 200}), "take 2") << c.what << ", shown again";
    }
}

TEST_F(HitTest, ADisabledButtonOverAnEnabledParentButtonLetsTheParentTakeTheTap) {
    auto* inner = makeOn<Button>("Inner", *over, {10, 10, 50, 50});
    ASSERT_EQ(setField(*inner, "onClick", Json::array({call("Probe", "take", 5)})), "");
    EXPECT_EQ(tapped({170, 170}), "take 5");
    // Inner's image is still hit at (170, 170), but its disabled button is passed over and the
    // click climbs to Over. In the "button disabled" row above there was no further button to
    // climb to.
    inner->setEnabled(false);
    EXPECT_EQ(tapped({170, 170}), "take 2");
}

}  // namespace
}  // namespace sky
