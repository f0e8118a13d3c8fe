/*
 * Asks UiQueries where widgets are, whether they are shown and which one carries a given binding,
 * then uses the answers to aim taps. A UiResult holds a value or an error text, so failures are
 * checked by their wording. Several tests hide or disable a widget halfway, and the lines after
 * that build on the state left behind, so their order matters.
 */
#include "tests/engine/ui/UiFixture.h"

namespace sky {
namespace {

// A menu: two level buttons bound to one method with different arguments, a hold button, a label.
class QueriesTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        // makeCanvas uses a reference of 1280×720, so 1920 / 1280 = 1.5 pixels per canvas unit. A
        // query that returned canvas units by mistake would then differ from the expected pixels.
        UiScreen::setSize(1920, 1080);  // canvas scale 1.5
        canvas = makeCanvas();
        probe = GameObject::create("Probe")->addComponent<UiCallProbe>();
        panel = makeWidget("Levels", *canvas, {100, 100, 600, 400});
        level1 = makeOn<Button>("Level1", panel->transform(), {0, 0, 100, 100});
        level2 = makeOn<Button>("Level2", panel->transform(), {200, 0, 100, 100});
        ASSERT_EQ(setField(*level1, "onClick", Json::array({call("Probe", "take", 1)})), "");
        ASSERT_EQ(setField(*level2, "onClick", Json::array({call("Probe", "take", 2)})), "");
        hold = makeOn<EventTrigger>("Hold", *canvas, {800, 100, 100, 100});
        ASSERT_EQ(setField(*hold, "pointerDown", Json::array({call("Probe", "flag", true)})), "");
        label = makeWidget("Score", *canvas, {800, 400, 200, 50})->addComponent<Text>();
        label->text = "3/12";
    }

    Canvas* canvas = nullptr;
    UiCallProbe* probe = nullptr;
    GameObject* panel = nullptr;
    Button* level1 = nullptr;
    Button* level2 = nullptr;
    EventTrigger* hold = nullptr;
    Text* label = nullptr;
};

TEST_F(QueriesTest, RectsAndCentresAreInScreenPixels) {
    const UiResult<UiRect> rect = UiQueries::screenRect(level2->gameObject());
    ASSERT_TRUE(rect.value) << rect.error;
    // In canvas units the button starts at (100 + 200, 100 + 0) = (300, 100) and is 100 wide and
    // high. Times 1.5 that is (450, 150) with size 150, and the centre is (450 + 75, 150 + 75) =
    // (525, 225).
    EXPECT_EQ(*rect.value, (UiRect{450, 150, 150, 150}));
    EXPECT_EQ(*UiQueries::centreOf(level2->gameObject()).value, (Vec2{525, 225}));
    EXPECT_EQ(UiQueries::hitAt({525, 225}), &level2->gameObject());

    // Hiding the parent hides the button too. Its rect can still be computed, but a centre is a
    // place to tap, so centreOf refuses and names the full path of the widget.
    panel->setActive(false);
    EXPECT_TRUE(UiQueries::screenRect(level2->gameObject()).value) << "a rect even when hidden";
    EXPECT_EQ(UiQueries::centreOf(level2->gameObject()).error, "Canvas/Levels/Level2 is not shown");
    EXPECT_EQ(UiQueries::hitAt({525, 225}), nullptr);
    EXPECT_NE(UiQueries::centreOf(probe->gameObject()).error.find("has no RectTransform"), std::string::npos);
}

TEST_F(QueriesTest, ShownIsActiveEnabledAndOnAnEnabledCanvas) {
    EXPECT_TRUE(UiQueries::isShown(level1->gameObject()));
    // The Image sits on the same object as the Button. Disabling the graphic alone is enough to
    // make the widget count as not shown, though its object stays active.
    level1->getComponent<Image>()->setEnabled(false);
    EXPECT_FALSE(UiQueries::isShown(level1->gameObject()));
    level1->getComponent<Image>()->setEnabled(true);
    canvas->setEnabled(false);
    EXPECT_FALSE(UiQueries::isShown(level1->gameObject()));
    canvas->setEnabled(true);
    EXPECT_TRUE(UiQueries::isShown(*panel)) << "a widget without a graphic can be shown";
    EXPECT_FALSE(UiQueries::isShown(probe->gameObject())) << "not on a canvas";
}

TEST_F(QueriesTest, BoundButtonsAreFoundByMethodAndArgument) {
    const Arg two = Arg::ofInt(2);
    const UiResult<const GameObject*> found = UiQueries::boundButton("take", &two);
    ASSERT_TRUE(found.value) << found.error;
    EXPECT_EQ(*found.value, &level2->gameObject());
    // A float 2 finds the binding that was set with the integer 2, so callers need not know which
    // number type the binding holds.
    const Arg twoAsFloat = Arg::ofFloat(2);
    EXPECT_EQ(UiQueries::boundButton("take", &twoAsFloat).value, found.value);

    // Without an argument both buttons match. boundButton must not pick one of them, so it returns
    // an error listing the paths, while findBound hands back the whole list.
    const UiResult<const GameObject*> both = UiQueries::boundButton("take");
    EXPECT_FALSE(both.value);
    EXPECT_EQ(both.error,
              "2 shown widgets have a click binding to \"take\": Canvas/Levels/Level1, Canvas/Levels/Level2");
    EXPECT_EQ(UiQueries::findBound(UiBindingEvent::Click, "take").size(), 2u);

    level2->gameObject().setActive(false);
    EXPECT_EQ(UiQueries::boundButton("take").value, &level1->gameObject()) << "the hidden one does not count";
    // The error also lists hidden matches, which tells a widget that is not on screen now apart
    // from a binding that does not exist, as for "jump" below.
    EXPECT_EQ(UiQueries::boundButton("take", &two).error,
              "no shown widget has a click binding to \"take\" with 2 (hidden: Canvas/Levels/Level2)");
    // Level2 is still inactive from the step above, so disabling Level1 leaves no candidate at
    // all.
    level1->setEnabled(false);
    EXPECT_FALSE(UiQueries::boundButton("take").value) << "a disabled button is not clickable";
    EXPECT_EQ(UiQueries::boundButton("jump").error, "no widget has a click binding to \"jump\"");
}

TEST_F(QueriesTest, ATapAtTheCentreOfTheBoundButtonClicksIt) {
    const Arg one = Arg::ofInt(1);
    const GameObject* button = *UiQueries::boundButton("take", &one).value;
    // The point comes from the query in screen pixels and goes to the touch device as it is, so
    // this fails if the two disagree about the 1.5 scale.
    tap(*UiQueries::centreOf(*button).value);
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"take 1"}));

    const GameObject* holdWidget = *UiQueries::pointerDownWidget("flag").value;
    EXPECT_EQ(holdWidget, &hold->gameObject());
    press(*UiQueries::centreOf(*holdWidget).value);
    EXPECT_EQ(probe->calls.back(), "flag true");
    release();
}

TEST_F(QueriesTest, BoundConditionsSayShownAndInteractable) {
    EXPECT_EQ(UiQueries::isBoundShown("flag").value, true);
    hold->gameObject().setActive(false);
    EXPECT_EQ(UiQueries::isBoundShown("flag").value, false);
    // The value is optional: a hidden widget gives a value that is false, an unknown name gives no
    // value. EXPECT_FALSE here tests for the missing value, not for false.
    EXPECT_FALSE(UiQueries::isBoundShown("flg").value) << "a misspelt name is an error, not hidden";

    // With Level2 hidden, "take" names one shown widget and the query has a single answer. Showing
    // Level2 again further down brings back the ambiguity error.
    level2->gameObject().setActive(false);
    EXPECT_EQ(UiQueries::interactableBound("take").value, true);
    level1->interactable = false;
    EXPECT_EQ(UiQueries::interactableBound("take").value, false);
    level2->gameObject().setActive(true);
    EXPECT_NE(UiQueries::interactableBound("take").error.find("2 shown widgets"), std::string::npos);
    // The trigger must be shown again first, so that the error is about the missing control and
    // not about a hidden widget.
    hold->gameObject().setActive(true);
    EXPECT_NE(UiQueries::interactableBound("flag").error.find("has no Button, Slider or Toggle"),
              std::string::npos);
}

TEST_F(QueriesTest, TextAndInteractableReadTheirWidgets) {
    EXPECT_EQ(UiQueries::text(label->gameObject()).value, "3/12");
    EXPECT_EQ(UiQueries::text(*panel).error, "Canvas/Levels has no Text");
    EXPECT_EQ(UiQueries::interactable(level1->gameObject()).value, true);
    level1->interactable = false;
    EXPECT_EQ(UiQueries::interactable(level1->gameObject()).value, false);
    // The label has no control to ask, so there is no value; a control that is switched off gives
    // false, as on the line above.
    EXPECT_FALSE(UiQueries::interactable(label->gameObject()).value);
}

}  // namespace
}  // namespace sky
