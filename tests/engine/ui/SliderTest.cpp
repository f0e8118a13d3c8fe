/*
 * Turns touches into slider values and checks what follows from them: the clamped and rounded
 * value, the fill and handle anchors, and the bound calls. The canvas has scale 1, so screen
 * pixels equal canvas units and each expected value can be worked out from the slider's rect. The
 * later tests cover values set through fields, and drags planned by UiQueries::sliderDrag that are
 * then played back as touches.
 */
#include "tests/engine/ui/UiFixture.h"

namespace sky {
namespace {

// A slider over (100, 100, 200, 20) of the canvas, with a fill and a handle in slide areas that match
// its rect.
class SliderTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        canvas = makeCanvas();
        probe = GameObject::create("Probe")->addComponent<UiCallProbe>();
        slider = makeOn<Slider>("Throttle", *canvas, {100, 100, 200, 20});
        GameObject* fillArea = makeWidget("Fill Area", *slider, {0, 0, 200, 20});
        makeImage("Fill", fillArea->transform(), {0, 0, 0, 0});
        GameObject* handleArea = makeWidget("Handle Slide Area", *slider, {0, 0, 200, 20});
        // The fill has no size of its own and the handle has a width of 10 but no height. The rest
        // of their extent comes from the anchors that the slider moves.
        makeImage("Handle", handleArea->transform(), {0, 0, 10, 0});
        // References are resolved by object name at this moment, so "Fill" and "Handle" must
        // already exist.
        ASSERT_EQ(setField(*slider, "fillRect", {{"ref", "Fill"}, {"component", "RectTransform"}}), "");
        ASSERT_EQ(setField(*slider, "handleRect", {{"ref", "Handle"}, {"component", "RectTransform"}}), "");
    }

    Canvas* canvas = nullptr;
    UiCallProbe* probe = nullptr;
    Slider* slider = nullptr;
};

TEST_F(SliderTest, ATouchTakesTheValueUnderTheFingerAndFollowsIt) {
    struct Case {
        const char* what;
        SliderDirection direction;
        float min, max;
        bool whole;
        std::vector<Vec2> path;       // press, then moves
        std::vector<float> expected;  // value after each step
    };
    // Value = min + t * (max - min), with t the finger's share of the 200 by 20 rect, clamped to
    // 0..1 and counted from the far end in the reversed directions. For 0..10, x 231 gives t = 131
    // / 200 = 0.655 and 6.55. With whole numbers, x 131 gives 1.55, rounded to 2. Top to bottom at
    // y 115 gives t = 1 - 15 / 20 = 0.25, and -1 + 0.25 * 2 = -0.5.
    const Case cases[] = {
        {"left to right",
         SliderDirection::LeftToRight,
         0,
         1,
         false,
         {{150, 110}, {250, 110}, {400, 110}, {0, 110}},
         {0.25f, 0.75f, 1, 0}},
        {"range 0..10", SliderDirection::LeftToRight, 0, 10, false, {{130, 110}, {231, 300}}, {1.5f, 6.55f}},
        {"whole numbers",
         SliderDirection::LeftToRight,
         0,
         10,
         true,
         {{131, 110}, {152, 110}, {159, 110}},
         {2, 3, 3}},
        {"right to left",
         SliderDirection::RightToLeft,
         0,
         1,
         false,
         {{150, 110}, {290, 110}},
         {0.75f, 0.05f}},
        // The finger's height does not matter to a horizontal slider; its x does to a vertical one.
        {"bottom to top",
         SliderDirection::BottomToTop,
         0,
         1,
         false,
         {{150, 105}, {500, 115}},
         {0.25f, 0.75f}},
        {"top to bottom", SliderDirection::TopToBottom, -1, 1, false, {{150, 115}}, {-0.5f}},
    };
    for (const Case& c : cases) {
        slider->direction = c.direction;
        slider->minValue = c.min;
        slider->maxValue = c.max;
        slider->wholeNumbers = c.whole;
        // The slider is shared by all cases, so each one starts from its own minimum instead of
        // the value the last case left.
        slider->setValueWithoutNotify(c.min);
        for (std::size_t i = 0; i < c.path.size(); ++i) {
            if (i == 0)
                press(c.path[i]);
            else
                moveTo(c.path[i]);
            EXPECT_NEAR(slider->value(), c.expected[i], 1e-4f) << c.what << ", step " << i;
        }
        // Lifting the finger must not change the value, and it frees finger 0 for the press of the
        // next case.
        release();
        EXPECT_NEAR(slider->value(), c.expected.back(), 1e-4f) << c.what << " after release";
    }
}

TEST_F(SliderTest, ASliderThatIsNotInteractableKeepsItsValue) {
    slider->setValueWithoutNotify(0.5f);
    slider->interactable = false;
    // On a working slider these touches would give 0.1 and 0.95, so a value still at 0.5 shows
    // that both were ignored.
    press({120, 110});
    moveTo({290, 110});
    release();
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
}

TEST_F(SliderTest, ADragThatLeavesTheSliderKeepsFollowingTheFinger) {
    press({200, 110});
    // x 260 gives (260 - 100) / 200 = 0.8. The drag belongs to the slider since the press, so the
    // finger need not stay over it.
    moveTo({260, 400});  // far above it, over nothing
    EXPECT_NEAR(slider->value(), 0.8f, 1e-4f);
    moveTo({120, 110});
    release();
    EXPECT_NEAR(slider->value(), 0.1f, 1e-4f);
}

TEST_F(SliderTest, EveryChangeMovesFillAndHandleAndRunsTheBindingsOnce) {
    // "value" is bound without an argument and receives the slider's new value; "take" has a fixed
    // argument and gets 7 whatever the value is.
    ASSERT_EQ(
        setField(*slider, "onValueChanged", Json::array({call("Probe", "value"), call("Probe", "take", 7)})),
        "");
    press({150, 110});
    moveTo({150, 110});  // no change, no call
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"value 0.25", "take 7"}));
    auto* fill = named("Fill")->getComponent<RectTransform>();
    auto* handle = named("Handle")->getComponent<RectTransform>();
    // x 150 is a quarter of the way along, so the fill ends at anchor 0.25 and both handle anchors
    // sit there. The handle then starts at 100 + 0.25 * 200 = 150, is 10 wide, and stretches over
    // the full height of 20.
    EXPECT_EQ(fill->anchorMax, (Vec2{0.25f, 1}));
    EXPECT_EQ(handle->anchorMin, (Vec2{0.25f, 0}));
    EXPECT_EQ(handle->anchorMax, (Vec2{0.25f, 1}));
    EXPECT_EQ(*named("Handle")->getComponent<RectTransform>()->canvasRect(), (UiRect{150, 100, 10, 20}));
    release();

    // A filled fill image shows the value as its fill amount instead.
    Image* fillImage = named("Fill")->getComponent<Image>();
    fillImage->type = ImageType::Filled;
    slider->setValue(0.6f);
    EXPECT_FLOAT_EQ(fillImage->fillAmount(), 0.6f);
    // The anchor goes back to the full area. If it stayed at the value, the image would be cut
    // twice, once by its rect and once by its fill amount.
    EXPECT_EQ(fill->anchorMax, (Vec2{1, 1}));
}

TEST_F(SliderTest, AValueFromAFileIsReadWithinTheRangeGivenAfterIt) {
    Slider* fresh = makeOn<Slider>("Fresh", *canvas, {0, 0, 100, 10});
    // 7 lies outside the default range of 0 to 1 and arrives before maxValue. Clamping it on
    // arrival would lose it, so the stored value must survive until the range is known; reading
    // and encoding then apply the limits, which gives 5 once the maximum is 5.
    ASSERT_EQ(setField(*fresh, "value", 7), "");
    ASSERT_EQ(setField(*fresh, "maxValue", 10), "");
    EXPECT_FLOAT_EQ(fresh->value(), 7);
    ASSERT_EQ(setField(*fresh, "maxValue", 5), "");
    EXPECT_FLOAT_EQ(fresh->value(), 5);
    EXPECT_EQ(fresh->type()->findField("value")->encode(*fresh), Json(5.0f));
}

TEST_F(SliderTest, TheQueryDragTakesTheSliderToTheValueThroughTouches) {
    // The targets go down as well as up, and each drag starts from the value the previous one
    // left.
    for (float target : {0.0f, 0.35f, 1.0f, 0.5f}) {
        const UiResult<UiSliderDrag> points = UiQueries::sliderDrag(slider->gameObject(), target);
        ASSERT_TRUE(points.value) << points.error;
        press(points.value->from);
        // Four moves at 1/4, 1/2, 3/4 and 1 of the way; the last lands on the end point, which is
        // the one that decides the value.
        for (int i = 1; i <= 4; ++i) moveTo(glm::mix(points.value->from, points.value->to, float(i) / 4));
        release();
        EXPECT_NEAR(slider->value(), target, 1e-4f);
    }
    // Whole numbers: each value is hit exactly.
    slider->maxValue = 6;
    slider->wholeNumbers = true;
    const UiResult<UiSliderDrag> points = UiQueries::sliderDrag(slider->gameObject(), 4);
    ASSERT_TRUE(points.value);
    press(points.value->from);
    moveTo(points.value->to);
    release();
    EXPECT_FLOAT_EQ(slider->value(), 4);

    // The range is 0 to 6 by now, so 7 cannot be reached and is refused rather than clamped to 6.
    EXPECT_NE(UiQueries::sliderDrag(slider->gameObject(), 7).error.find("outside 0..6"), std::string::npos);
    slider->gameObject().setActive(false);
    EXPECT_NE(UiQueries::sliderDrag(slider->gameObject(), 1).error.find("not shown"), std::string::npos);
}

}  // namespace
}  // namespace sky
