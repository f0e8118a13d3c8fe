/*
 * Checks when a button clicks, how it shows being pressed and what a click runs, and does the same
 * briefly for a toggle. Fingers are driven through press, moveTo, release and tap, and the results
 * are read from the probe's list of calls. Each button says its own name, so a click that reaches
 * the wrong one shows up as the wrong text.
 */
#include "tests/engine/ui/UiFixture.h"

namespace sky {
namespace {

// A spans x 100 to 200 and B 300 to 400, both at y 100 to 200, which leaves a gap between them and
// empty space at (600, 600).
class ButtonTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        canvas = makeCanvas();
        probe = GameObject::create("Probe")->addComponent<UiCallProbe>();
        a = makeOn<Button>("A", *canvas, {100, 100, 100, 100});
        b = makeOn<Button>("B", *canvas, {300, 100, 100, 100});
        ASSERT_EQ(setField(*a, "onClick", Json::array({call("Probe", "say", "A")})), "");
        ASSERT_EQ(setField(*b, "onClick", Json::array({call("Probe", "say", "B")})), "");
    }

    Canvas* canvas = nullptr;
    UiCallProbe* probe = nullptr;
    Button* a = nullptr;
    Button* b = nullptr;
};

TEST_F(ButtonTest, ATapRunsTheClickOnRelease) {
    press({150, 150});
    EXPECT_TRUE(probe->calls.empty()) << "nothing on the way down";
    // Holding still for some frames must not count as a click either.
    frames(3);
    EXPECT_TRUE(probe->calls.empty());
    release();
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"say A"}));
    frames(2);
    EXPECT_EQ(probe->calls.size(), 1u) << "one click per tap";
}

TEST_F(ButtonTest, AButtonThatIsNotInteractableIgnoresTheTap) {
    a->interactable = false;
    tap({150, 150});
    EXPECT_TRUE(probe->calls.empty());
    EXPECT_FALSE(a->isPressed());
    // The same tap works again once the flag is back, so the silence above came from the flag and
    // not from a missed position.
    a->interactable = true;
    tap({150, 150});
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"say A"}));
}

TEST_F(ButtonTest, AClickNeedsTheReleaseOverTheButtonThatWasPressed) {
    struct Case {
        const char* what;
        std::vector<Vec2> path;  // press at the first point, move through the rest, release at the last
        const char* expected;
    };
    const Case cases[] = {
        {"still", {{150, 150}}, "say A"},
        {"moved within", {{150, 150}, {190, 110}}, "say A"},
        {"slid onto the other button", {{150, 150}, {350, 150}}, ""},
        {"slid off into nothing", {{150, 150}, {600, 600}}, ""},
        {"slid off and back", {{150, 150}, {600, 600}, {120, 180}}, "say A"},
        {"pressed on nothing, released on a button", {{600, 600}, {150, 150}}, ""},
        {"pressed on the child of A", {{105, 105}}, "say A"},
    };
    // The icon covers 100 to 120 on both axes, so of the points below just (105, 105) lands on it.
    // That press has to climb to A, and the release over the same child still counts as being over
    // A.
    makeImage("Icon", *a, {0, 0, 20, 20});
    for (const Case& c : cases) {
        // The rows share one probe, so calls left from the row before would be read as this row's
        // click.
        probe->calls.clear();
        press(c.path.front());
        for (std::size_t i = 1; i < c.path.size(); ++i) moveTo(c.path[i]);
        release();
        std::string got = probe->calls.empty() ? "" : probe->calls.front();
        EXPECT_EQ(got, c.expected) << c.what;
        // The comparison above looks at the first call alone; this catches a second click from the
        // same release.
        EXPECT_LE(probe->calls.size(), 1u) << c.what;
    }
}

TEST_F(ButtonTest, PressedWhileTheFingerThatWentDownIsOverIt) {
    EXPECT_FALSE(a->isPressed());
    EXPECT_EQ(a->currentTint(), a->normalColor);
    press({150, 150});
    EXPECT_TRUE(a->isPressed());
    EXPECT_EQ(a->currentTint(), a->pressedColor);
    EXPECT_FALSE(b->isPressed());
    // The finger is still down here. The pressed look follows whether it is over A, and coming
    // back restores it without a new press.
    moveTo({350, 150});
    EXPECT_FALSE(a->isPressed()) << "over another button";
    EXPECT_FALSE(b->isPressed()) << "B was not pressed";
    moveTo({150, 150});
    EXPECT_TRUE(a->isPressed());
    release();
    EXPECT_FALSE(a->isPressed());
    a->interactable = false;
    EXPECT_EQ(a->currentTint(), a->disabledColor);
}

TEST_F(ButtonTest, BindingsRunInOrderThenListeners) {
    ASSERT_EQ(
        setField(*a, "onClick",
                 Json::array({call("Probe", "take", 1), call("Probe", "hit"), call("Probe", "say", "x")})),
        "");
    // The listener writes into the same list as the bindings, which makes their relative order
    // visible.
    a->addClickListener([this] { probe->calls.push_back("listener"); });
    tap({150, 150});
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"take 1", "hit", "say x", "listener"}));
}

TEST_F(ButtonTest, AThrowingBindingIsAnErrorLineAndTheRestStillRun) {
    // The failing call comes first, so "hit" can be recorded only if the exception is stopped at
    // its own binding.
    ASSERT_EQ(setField(*a, "onClick", Json::array({call("Probe", "fail"), call("Probe", "hit")})), "");
    tap({150, 150});
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"hit"}));
    EXPECT_TRUE(Log::containsError("probe failed on purpose"));
}

TEST_F(ButtonTest, AToggleFlipsOnEachTapAndPassesItsState) {
    auto* toggle = makeOn<Toggle>("Sound", *canvas, {500, 100, 50, 50});
    Image* check = makeImage("Check", *toggle, {0, 0, 50, 50});
    ASSERT_EQ(setField(*toggle, "graphic", {{"ref", "Check"}}), "");
    // The binding gives no argument, so flag receives the toggle's new state.
    ASSERT_EQ(setField(*toggle, "onValueChanged", Json::array({call("Probe", "flag")})), "");
    ASSERT_TRUE(toggle->isOn());
    tap({520, 120});
    EXPECT_FALSE(toggle->isOn());
    // The image named by "graphic" is switched on and off with the state.
    EXPECT_FALSE(check->enabled());
    tap({520, 120});
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(check->enabled());
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"flag false", "flag true"}));
    toggle->interactable = false;
    tap({520, 120});
    EXPECT_TRUE(toggle->isOn());
    // The state changes without raising the event. The count stays at the two calls from the
    // earlier taps, which also shows that the tap on the disabled toggle called nothing.
    toggle->setIsOnWithoutNotify(false);
    EXPECT_EQ(probe->calls.size(), 2u);
}

}  // namespace
}  // namespace sky
