/*
 * Checks how conditions written as JSON are judged against a running scene: a text is parsed,
 * evaluated, and gives a verdict with details of what did not hold. Fails means the value was
 * found and differs, Unknown that something named could not be looked up, and NotRunnable that a
 * UI check had no driver to ask. The table runs its rows on a freshly loaded Probe scene, while
 * the tests after it first change the game or pass a FakeUi and then ask.
 */
#include "app/ConditionCheck.h"
#include "app/ConditionParser.h"
#include "app/ObjectLookup.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "tests/app/AppTest.h"
#include "tests/app/FakeUi.h"

namespace sky {
namespace {

// A condition that does not parse is recorded as a failure but still evaluated, so with several
// failures the first one tells the cause. Leaving out `ui` is how the table gets its NotRunnable
// rows.
ConditionResult evaluate(const char* text, UiDriver* ui = nullptr) {
    Condition condition;
    std::string error;
    EXPECT_TRUE(parseCondition(Json::parse(text), "expect", condition, error)) << error;
    return evaluateCondition(condition, ui);
}

const char* verdictName(Verdict v) {
    // The verdict's number is the index, so the names have to follow the order of the Verdict
    // values, and a new verdict needs its name here.
    constexpr const char* names[] = {"Holds", "Fails", "Unknown", "NotRunnable"};
    return names[int(v)];
}

struct CondCase {
    const char* condition;
    Verdict verdict;
    const char* detailsPart;  // "" when no details are expected (it holds)
};

void PrintTo(const CondCase& c, std::ostream* out) {
    *out << c.condition;
}

// Serves the table and the TEST_F tests further down. Those have no parameter, so they must not
// call GetParam().
class ConditionOnProbeScene : public AppTest, public ::testing::WithParamInterface<CondCase> {
  protected:
    void SetUp() override {
        // The base goes first: it registers the probe classes and starts the run that the scene is
        // loaded into.
        AppTest::SetUp();
        load("Probe");
    }
};

TEST_P(ConditionOnProbeScene, GivesVerdictAndDetails) {
    const CondCase& c = GetParam();
    const ConditionResult r = evaluate(c.condition);
    // Compares names rather than values so that a failure prints words.
    EXPECT_STREQ(verdictName(r.verdict), verdictName(c.verdict)) << c.condition << ": " << r.details;
    // Searching for an empty text succeeds in whatever string it is given, so rows without details
    // need a check of their own.
    if (*c.detailsPart == 0)
        EXPECT_TRUE(r.details.empty()) << r.details;
    else
        EXPECT_NE(r.details.find(c.detailsPart), std::string::npos) << c.condition << ": " << r.details;
}

// The details expected from a UI check without a driver.
constexpr const char* kUi = "not runnable yet: the UI event system is not built";

// A field without an object path looks only at enabled instances, while a path also reaches
// inactive or disabled ones. In the tolerance rows a speed of 2 is 0.05 from 2.05 and passes at
// 0.1, and a Counter at the origin is 0.5 from the wanted place and fails at 0.1. A preference
// that was never set is null, which is not 0. When keys disagree, Unknown and NotRunnable both win
// over Fails, so a plain mismatch does not hide a check that could not be made.
INSTANTIATE_TEST_SUITE_P(
    Checks, ConditionOnProbeScene,
    ::testing::Values(
        CondCase{R"({"scene": "Probe"})", Verdict::Holds, ""},
        CondCase{R"({"scene": "Start"})", Verdict::Fails, "scene is \"Probe\", expected \"Start\""},
        // The one enabled instance: Spare is inactive, Sleeper disabled.
        CondCase{R"({"field": {"ProbeCounter.label": "main"}})", Verdict::Holds, ""},
        CondCase{R"({"field": {"ProbeCounter.speed": 2}})", Verdict::Holds, ""},
        CondCase{R"({"field": {"ProbeCounter.speed": {"approx": 2.05, "tol": 0.1}}})", Verdict::Holds, ""},
        CondCase{R"({"field": {"ProbeCounter.hits": 1}})", Verdict::Fails,
                 "ProbeCounter.hits is 0, expected 1"},
        CondCase{R"({"field": {"Sleeper:ProbeCounter.label": "sleeper"}})", Verdict::Holds, ""},
        CondCase{R"({"field": {"Spare:ProbeCounter.label": "spare"}})", Verdict::Holds, ""},
        CondCase{R"({"field": {"Pad:ProbeCounter.label": "x"}})", Verdict::Unknown,
                 "Pad has no ProbeCounter"},
        CondCase{R"({"field": {"Ghost:ProbeCounter.label": "x"}})", Verdict::Unknown, "no object \"Ghost\""},
        CondCase{R"({"field": {"ProbeInput.began": 0}})", Verdict::Holds, ""},
        CondCase{R"({"field": {"Nope.x": 1}})", Verdict::Unknown, "no registered class \"Nope\""},
        CondCase{R"({"field": {"ProbeCounter.nope": 1}})", Verdict::Unknown, "has no field \"nope\""},
        CondCase{R"({"static": {"ProbeCounter.mode": "idle", "ProbeCounter.total": 0}})", Verdict::Holds, ""},
        CondCase{R"({"static": {"ProbeCounter.total": {"min": 1}}})", Verdict::Fails, "expected at least 1"},
        CondCase{R"({"static": {"ProbeCounter.nope": 1}})", Verdict::Unknown, "no such class-wide field"},
        CondCase{R"({"active": {"Spare": false, "Counter": true}})", Verdict::Holds, ""},
        CondCase{R"({"active": {"Spare": true}})", Verdict::Fails,
                 "active \"Spare\" is false, expected true"},
        CondCase{R"({"active": {"Ghost": true}})", Verdict::Unknown, "no object \"Ghost\""},
        CondCase{R"({"prefs": {"p_Cash": null}})", Verdict::Holds, ""},  // absent
        CondCase{R"({"prefs": {"p_Cash": 0}})", Verdict::Fails, "prefs \"p_Cash\" is null, expected 0"},
        CondCase{R"({"timeScale": 1})", Verdict::Holds, ""},
        CondCase{R"({"position": {"Counter": [0, 0, 0]}})", Verdict::Holds, ""},
        CondCase{R"({"position": {"Counter": [0.5, 0, 0], "tol": 0.1}})", Verdict::Fails, "within 0.1"},
        CondCase{R"({"position": {"Counter": {"over": "Pad"}}})", Verdict::Holds, ""},
        CondCase{R"({"position": {"Counter": {"over": "Ghost"}}})", Verdict::Unknown, "no object \"Ghost\""},
        CondCase{R"({"log": "PROBE"})", Verdict::Fails, "no line with \"PROBE\""},
        // All keys must hold; the details list only what did not.
        CondCase{R"({"scene": "Probe", "timeScale": 2})", Verdict::Fails, "timeScale is 1, expected 2"},
        // not flips a verdict but never turns a lookup failure into a pass.
        CondCase{R"({"not": {"scene": "Start"}})", Verdict::Holds, ""},
        CondCase{R"({"not": {"scene": "Probe"}})", Verdict::Fails, "not (scene is \"Probe\")"},
        CondCase{R"({"not": {"active": {"Ghost": true}}})", Verdict::Unknown, "no object"},
        CondCase{R"({"not": {"not": {"scene": "Probe"}}})", Verdict::Holds, ""},
        CondCase{R"({"field": {"ProbeCounter.label": "x"}, "active": {"Ghost": true}})", Verdict::Unknown,
                 "Ghost"},
        // Without a UI driver these can never pass.
        CondCase{R"({"text": {"Counter": "x"}})", Verdict::NotRunnable, kUi},
        CondCase{R"({"interactable": {"Counter": true}})", Verdict::NotRunnable, kUi},
        CondCase{R"({"interactable_bound": {"go": true}})", Verdict::NotRunnable, kUi},
        CondCase{R"({"shown_bound": {"go": true}})", Verdict::NotRunnable, kUi},
        CondCase{R"({"not": {"shown_bound": {"go": true}}})", Verdict::NotRunnable, kUi},
        CondCase{R"({"scene": "Start", "text": {"Counter": "x"}})", Verdict::NotRunnable, kUi}));

TEST_F(ConditionOnProbeScene, FieldAsksForAPathWhenTwoInstancesAreEnabled) {
    // Spare joins Counter as an enabled instance, which makes two; Sleeper stays disabled and is
    // not counted. Picking either one would be a guess, so the verdict is Unknown and the details
    // show the form with a path.
    findObject("Spare").object->setActive(true);
    const ConditionResult r = evaluate(R"({"field": {"ProbeCounter.label": "main"}})");
    EXPECT_EQ(r.verdict, Verdict::Unknown);
    EXPECT_NE(r.details.find("2 enabled instances of ProbeCounter"), std::string::npos) << r.details;
    EXPECT_NE(r.details.find("PATH:ProbeCounter.label"), std::string::npos) << r.details;
}

TEST_F(ConditionOnProbeScene, FollowsTheRunningGame) {
    Prefs::setInt("p_Cash", 13000);
    Prefs::setString("pilot", "Ada");
    EXPECT_EQ(evaluate(R"({"prefs": {"p_Cash": 13000, "pilot": "Ada"}})").verdict, Verdict::Holds);
    // The type counts too: the text "13000" is not the number 13000.
    EXPECT_EQ(evaluate(R"({"prefs": {"p_Cash": "13000"}})").verdict, Verdict::Fails);

    // One second of game time, with one update per frame: the counter reaches 60 and the object
    // moves 2 units along x.
    for (int i = 0; i < 60; ++i) Runtime::frame(1 / 60.f);
    EXPECT_EQ(evaluate(R"({"field": {"ProbeCounter.updates": 60}})").verdict, Verdict::Holds);
    EXPECT_EQ(evaluate(R"({"log": "PROBE: Counter reached 60"})").verdict, Verdict::Holds);
    // 60 updates at 2 units per second of 1/60 s frames.
    EXPECT_EQ(evaluate(R"({"position": {"Counter": [2, 0, 0], "tol": 0.001}})").verdict, Verdict::Holds)
        << evaluate(R"({"position": {"Counter": [2, 0, 0], "tol": 0}})").details;

    // Over another object: only x and z count, and the height left free does not hide a move.
    EXPECT_EQ(evaluate(R"({"position": {"Counter": {"over": "Pad"}}})").verdict, Verdict::Fails);
    // The 0.01 in the message is the tolerance used when the condition gives none.
    EXPECT_NE(
        evaluate(R"({"position": {"Counter": {"over": "Pad"}}})").details.find("same x and z within 0.01"),
        std::string::npos);
    // Before the frames Counter was over Pad; now it is about 2 units away in x. That fails at
    // 0.01 and holds at 2.001, where the extra 0.001 takes up the rounding of 60 added steps.
    EXPECT_EQ(evaluate(R"({"position": {"Counter": {"over": "Pad"}, "tol": 2.001}})").verdict,
              Verdict::Holds);
    // Pad moves to Counter's x and z but 500 up, so this holds only if the height is left out of
    // the distance.
    findObject("Pad").object->transform().setPosition({2, 500, 0});
    EXPECT_EQ(evaluate(R"({"position": {"Counter": {"over": "Pad"}, "tol": 0.001}})").verdict,
              Verdict::Holds);

    // Changed last, with no frame after it, so the distances above come from normal speed. 0.5 is
    // exact as a float, so the equality check can hold.
    Time::setTimeScale(0.5f);
    EXPECT_EQ(evaluate(R"({"timeScale": 0.5})").verdict, Verdict::Holds);
    EXPECT_EQ(evaluate(R"({"timeScale": {"min": 0.6}})").verdict, Verdict::Fails);
}

TEST_F(ConditionOnProbeScene, UiChecksAskTheDriverAboutTheResolvedObject) {
    FakeUi ui;
    // The fake answers from this table; an object without an entry, such as Counter below, has no
    // text to compare and gives Unknown rather than Fails.
    ui.texts["Pad"] = "Score 12";
    EXPECT_EQ(evaluate(R"({"text": {"Pad": "Score 12"}})", &ui).verdict, Verdict::Holds);
    // Kept in a variable because evaluating again just for the details would add another "text
    // Pad" to the recorded questions.
    const ConditionResult wrong = evaluate(R"({"text": {"Pad": "Score 13"}})", &ui);
    EXPECT_EQ(wrong.verdict, Verdict::Fails);
    EXPECT_NE(wrong.details.find("is \"Score 12\", expected \"Score 13\""), std::string::npos)
        << wrong.details;
    EXPECT_EQ(evaluate(R"({"text": {"Counter": "x"}})", &ui).verdict, Verdict::Unknown);  // no Text there
    EXPECT_EQ(evaluate(R"({"interactable": {"Pad": true}})", &ui).verdict, Verdict::Holds);
    // The fake's "go" is shown but not interactable, so the two checks cannot pass by sharing one
    // answer.
    EXPECT_EQ(evaluate(R"({"interactable_bound": {"go": false}, "shown_bound": {"go": true}})", &ui).verdict,
              Verdict::Holds);
    // The fake does not know "stop", and a binding that cannot be found gives Unknown, as a
    // missing object does.
    EXPECT_EQ(evaluate(R"({"shown_bound": {"stop": true}})", &ui).verdict, Verdict::Unknown);
    // The fake records questions about objects in the order they come. Four such conditions give
    // four entries, so a check asks once, even when it fails and has to report the text; the
    // questions about bindings add nothing to the list.
    EXPECT_EQ(ui.asked,
              (std::vector<std::string>{"text Pad", "text Pad", "text Counter", "interactable Pad"}));
}

}  // namespace
}  // namespace sky
