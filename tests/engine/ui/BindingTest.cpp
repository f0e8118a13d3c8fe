/*
 * Checks the bindings that connect a widget's event to a method of another object or to SetActive.
 * A test writes a JSON list into an event field with setField, which returns an empty string or
 * the load error, and then taps the button or changes a value. The UiCallProbe on "Probe" records
 * each call as text, so one comparison covers the method, the argument and the order. Targets are
 * named by path, so the objects are created before the bindings that refer to them.
 */
#include "tests/engine/ui/UiFixture.h"

namespace sky {
namespace {

class BindingTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        canvas = makeCanvas();
        probe = GameObject::create("Probe")->addComponent<UiCallProbe>();
        button = makeOn<Button>("Go", *canvas, {100, 100, 100, 100});
    }
    // The button spans 100 to 200 on both axes, so this is its centre.
    void tapButton() { tap({150, 150}); }

    Canvas* canvas = nullptr;
    UiCallProbe* probe = nullptr;
    Button* button = nullptr;
};

TEST_F(BindingTest, MistakesInABindingAreLoadErrorsNamingThem) {
    GameObject::create("Plain");  // an object without the probe
    struct Case {
        const char* what;
        const char* field;  // of a Button, or "slider:" + field of a Slider
        Json binding;
        const char* part;
    };
    const Json probeCall = call("Probe", "take", 1);
    // The binding is taken by value, so adding or replacing a key leaves probeCall unchanged for
    // the other rows.
    auto with = [](Json j, const char* key, Json value) {
        j[key] = std::move(value);
        return j;
    };
    // Each row holds one mistake and a piece of the message it must give. The pieces name the
    // class, method, key or type at fault, so rewording those messages means changing the rows
    // too.
    const Case cases[] = {
        {"unknown class",
         "onClick",
         {{"target", {{"ref", "Probe"}}}, {"component", "NoSuchClass"}, {"method", "hit"}},
         "unknown class \"NoSuchClass\""},
        {"unknown method", "onClick", call("Probe", "jump"), "UiCallProbe has no method \"jump\""},
        {"text for an int", "onClick", call("Probe", "take", "one"),
         "UiCallProbe.take takes int, given text"},
        {"float for an int", "onClick", call("Probe", "take", 1.5), "takes int, given float"},
        {"argument for none", "onClick", call("Probe", "hit", 3),
         "UiCallProbe.hit takes no argument, given int"},
        {"missing argument", "onClick", call("Probe", "take"),
         "UiCallProbe.take takes int; give it as \"arg\""},
        {"missing argument of a click, even for a float", "onClick", call("Probe", "value"), "takes float"},
        {"bool for a toggle's text method", "toggle:onValueChanged", call("Probe", "say"), "takes text"},
        {"SetActive without a flag",
         "onClick",
         {{"target", {{"ref", "Probe"}}}, {"method", "SetActive"}},
         "SetActive takes true or false"},
        {"method without a class",
         "onClick",
         {{"target", {{"ref", "Probe"}}}, {"method", "hit"}},
         "can only call SetActive"},
        {"no target", "onClick", {{"component", "UiCallProbe"}, {"method", "hit"}}, "needs a \"target\""},
        {"target not a reference",
         "onClick",
         {{"target", "Probe"}, {"component", "UiCallProbe"}, {"method", "hit"}},
         "must be {\"ref\": \"path\"}"},
        {"unknown key", "onClick", with(probeCall, "args", 1), "unknown key \"args\""},
        {"object arg", "onClick", with(probeCall, "arg", {1, 2}), "must be a number, true/false or text"},
        {"target without the class", "onClick", call("Plain", "hit"), "Plain has no UiCallProbe"},
        {"not a list", "onClick", probeCall, "expected a list"},
    };
    auto* toggle = makeOn<Toggle>("Switch", *canvas, {0, 0, 10, 10});
    for (const Case& c : cases) {
        const std::string field = c.field;
        // A field such as "toggle:onValueChanged" goes to the toggle; substr(7) below cuts off the
        // seven characters of the prefix. Other fields go to the button as they stand.
        const bool forToggle = field.rfind("toggle:", 0) == 0;
        Component& target = forToggle ? static_cast<Component&>(*toggle) : *button;
        // A single binding is wrapped in the list the field expects. The "not a list" row has to
        // arrive bare and is picked out by its label, so renaming that label would wrap it and
        // hide the mistake.
        const Json value = c.binding.is_array() || std::string(c.what) == "not a list"
                               ? c.binding
                               : Json::array({c.binding});
        const std::string err = setField(target, forToggle ? field.substr(7) : field, value);
        // No expected piece is empty, so a binding that loads without an error fails here too.
        EXPECT_NE(err.find(c.part), std::string::npos) << c.what << ": " << err;
    }
}

TEST_F(BindingTest, ArgumentsReachTheMethodAsGiven) {
    // One tap runs all six bindings, which covers int, float, bool, text and no argument, and
    // shows that they run in list order.
    ASSERT_EQ(setField(*button, "onClick",
                       Json::array({call("Probe", "take", 3), call("Probe", "value", 2),  // an int widens
                                    call("Probe", "value", 0.5), call("Probe", "flag", false),
                                    call("Probe", "say", "hello"), call("Probe", "hit")})),
              "");
    tapButton();
    EXPECT_EQ(probe->calls,
              (std::vector<std::string>{"take 3", "value 2", "value 0.5", "flag false", "say hello", "hit"}));
}

TEST_F(BindingTest, SetActiveShowsAndHidesItsTarget) {
    GameObject* panel = GameObject::create("Panel");
    GameObject* popup = GameObject::create("Popup");
    // The popup starts hidden and the panel shown, so both directions of SetActive make a visible
    // change.
    popup->setActive(false);
    ASSERT_EQ(
        setField(*button, "onClick", Json::array({setActive("Panel", false), setActive("Popup", true)})), "");
    tapButton();
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(popup->activeSelf());
    // A button that hides itself still finishes its bindings.
    ASSERT_EQ(setField(*button, "onClick", Json::array({setActive("Go", false), call("Probe", "hit")})), "");
    tapButton();
    EXPECT_FALSE(button->gameObject().activeSelf());
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"hit"}));
}

TEST_F(BindingTest, AGoneTargetIsOneErrorLineAndTheOthersStillRun) {
    GameObject* doomed = GameObject::create("Doomed");
    doomed->addComponent<UiCallProbe>();
    ASSERT_EQ(
        setField(*button, "onClick",
                 Json::array({call("Doomed", "hit"), setActive("Doomed", false), call("Probe", "hit")})),
        "");
    // The bindings were set while Doomed still existed. The frame runs before the log is cleared,
    // so the count below covers what the tap itself logs.
    Runtime::destroy(doomed);
    frame();
    Log::clear();
    tapButton();
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"hit"}));
    // Each of the two bindings to Doomed logs its own line, and the third still reaches the probe.
    EXPECT_EQ(Log::errorCount(), 2u);
    EXPECT_TRUE(Log::containsError("Go (Button.onClick): the target of UiCallProbe.hit is gone"));
    EXPECT_TRUE(Log::containsError("the target of SetActive is gone"));
}

TEST_F(BindingTest, ValueEventsPassTheirValueWhenTheBindingGivesNone) {
    auto* slider = makeOn<Slider>("Volume", *canvas, {300, 100, 100, 10});
    ASSERT_EQ(
        setField(*slider, "onValueChanged", Json::array({call("Probe", "value"), call("Probe", "value", 9)})),
        "");
    // Setting the value from code raises the event as well. The first binding has no argument and
    // receives 0.25; the second keeps its own 9.
    slider->setValue(0.25f);
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"value 0.25", "value 9"}));
}

TEST_F(BindingTest, BindingsReadBackAsWritten) {
    const Json list =
        Json::array({call("Probe", "take", 3), setActive("Probe", false), call("Probe", "say", "x")});
    ASSERT_EQ(setField(*button, "onClick", list), "");
    // Encoding must give back the same paths, arguments and order, with SetActive still written in
    // its own form, or saving a loaded scene would change it.
    EXPECT_EQ(button->type()->findField("onClick")->encode(*button), list);
}

TEST_F(BindingTest, ACopiedButtonCallsIntoItsOwnCopy) {
    // A prefab-like panel whose button hides the panel it sits on, and calls a probe outside it.
    GameObject* panel = makeWidget("Dialog", *canvas, {400, 100, 200, 200});
    auto* close = makeOn<Button>("Close", panel->transform(), {0, 0, 50, 50});
    // When this is set, "Dialog" means the original panel. Copying has to redirect that reference
    // to the copy, while "Probe" lies outside the copied tree and stays as it is.
    ASSERT_EQ(setField(*close, "onClick", Json::array({setActive("Dialog", false), call("Probe", "hit")})),
              "");
    GameObject* copy = instantiate(*panel, &canvas->transform());
    // The copy is moved clear of the original, which spans x 400 to 600. Its Close button then
    // covers 700 to 750, so the tap at (710, 110) can land on the copy alone.
    copy->getComponent<RectTransform>()->anchoredPosition = {700, 100};
    tap({710, 110});
    EXPECT_FALSE(copy->activeSelf()) << "the copy's button hides the copy";
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"hit"})) << "references outside the copy are kept";
}

}  // namespace
}  // namespace sky
