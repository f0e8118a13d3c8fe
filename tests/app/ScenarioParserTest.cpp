/*
 * Feeds scenario texts to parseScenarioText and checks both of its results: a bad text gives false
 * and a one-line error that starts with the file name, a good one fills a Scenario whose steps are
 * numbered from 1. The broken texts form a table that runs through one parameterised test, so
 * another kind of mistake needs a row, not a test body. The tests after it cover defaults,
 * argument kinds, deep nesting, a file that does not exist and an empty list. The last test passes
 * parsed scenarios on to firstSceneStep, which picks the step that can supply the start scene.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "app/ScenarioParser.h"
#include "app/ScenarioRunner.h"
#include "tests/app/AppTest.h"

namespace sky {
namespace {

// One row of the table: a text the parser must refuse, and the fragments its error must hold.
// Fragments rather than whole messages leave the wording free to change while the step, the key
// and the reason stay pinned.
struct BrokenCase {
    // Ends up in the test's name through caseName, so googletest needs it to be unique within the
    // table and made of letters, digits and underscores only.
    const char* name;
    // A std::string and not a char pointer, because one row has a NUL byte in the middle of its
    // text.
    std::string text;
    std::vector<const char*> parts;  // each must be in the message
};

// googletest finds this overload through the argument's namespace and uses it to show the
// parameter of a failed case. It must therefore stay in the same namespace as BrokenCase;
// otherwise the failure would show the raw bytes of the struct instead of the JSON.
void PrintTo(const BrokenCase& c, std::ostream* out) {
    *out << c.text;
}

// Needs no set-up of its own: the fixture exists only to carry the BrokenCase parameter into the
// test body.
class BrokenScenario : public ::testing::TestWithParam<BrokenCase> {};

// Runs once per row. The checks are EXPECTs, so one bad row reports everything that is wrong with
// its message at once.
TEST_P(BrokenScenario, OneMessageNamesFileStepAndKey) {
    const BrokenCase& c = GetParam();
    Scenario scenario;
    std::string error;
    EXPECT_FALSE(parseScenarioText(c.text, "walk.json", scenario, error)) << c.name;
    // The second argument of parseScenarioText is only a label for messages. No file called
    // walk.json is opened, yet the error must begin with that name, a colon and a space.
    EXPECT_TRUE(error.starts_with("walk.json: ")) << error;
    // The message has to stay on one line, even where the reason comes from the JSON library and
    // not from the scenario rules.
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    // Each fragment is searched for from the start of the message, so their order in the row does
    // not matter. For UnknownStepKey the message must hold step 3, the quoted key wiat and the
    // words unknown step key, wherever each stands.
    for (const char* part : c.parts)
        EXPECT_NE(error.find(part), std::string::npos) << c.name << ": " << error;
}

// Gives each case a readable suffix such as NotJson in place of googletest's running number, so a
// filter keeps selecting the same case when rows are added or moved.
std::string caseName(const ::testing::TestParamInfo<BrokenCase>& info) {
    return info.param.name;
}

// NulThenGarbage passes its length by hand: 13 bytes of a valid list, the NUL and 17 more bytes
// make 31. Without the count the string would end at the NUL and be a good scenario. Its message
// says byte 14, so bytes count from 1. Steps in words also count from 1, while positions in
// brackets count from 0: the second element is [1] in DuplicateKey, and the first touch is
// "touch"[0]. PrefsTooBig holds 2 to the power of 32, one more than even an unsigned 32-bit
// integer can hold.
INSTANTIATE_TEST_SUITE_P(
    Files, BrokenScenario,
    ::testing::Values(
        BrokenCase{"NotJson", "[{\"wait\": 1},", {"not valid JSON", "line 1"}},
        BrokenCase{"Empty", "", {"not valid JSON"}},
        BrokenCase{"NumberOverflow", "[{\"wait\": 1e999}]", {"not valid JSON at byte", "number overflow"}},
        BrokenCase{"NulThenGarbage",
                   std::string("[{\"wait\": 1}]\0[{\"frames\": \"x\"}]", 31),
                   {"byte 14", "NUL byte"}},
        BrokenCase{"DuplicateKey",
                   "[{\"wait\": 1}, {\"frames\": 1, \"frames\": 2}]",
                   {"\"frames\"", "twice", "[1]"}},
        BrokenCase{"NotAnArray", "{\"wait\": 1}", {"expected a JSON array"}},
        BrokenCase{"StepNotObject", "[{\"wait\": 1}, 3]", {"step 2", "expected an object"}},
        BrokenCase{"UnknownStepKey",
                   "[{\"wait\": 1}, {\"frames\": 1}, {\"wiat\": 2}]",
                   {"step 3", "\"wiat\"", "unknown step key"}},
        BrokenCase{"NoStepKey", "[{}]", {"step 1", "no step key"}},
        BrokenCase{"TwoStepKeys", "[{\"wait\": 1, \"frames\": 2}]", {"step 1", "\"frames\"", "\"wait\""}},
        BrokenCase{"StrayCompanion",
                   "[{\"wait\": 1, \"timeout\": 2}]",
                   {"step 1", "\"timeout\"", "does not go with \"wait\""}},
        BrokenCase{"WaitText", "[{\"wait\": \"soon\"}]", {"step 1", "\"wait\"", "seconds"}},
        BrokenCase{"WaitNegative", "[{\"wait\": -1}]", {"\"wait\"", ">= 0"}},
        BrokenCase{"FramesFraction", "[{\"frames\": 1.5}]", {"\"frames\"", "whole number"}},
        BrokenCase{"SceneNumber", "[{\"scene\": 3}]", {"\"scene\"", "scene name"}},
        BrokenCase{
            "UntilTimeoutText", "[{\"until\": {\"scene\": \"A\"}, \"timeout\": \"long\"}]", {"\"timeout\""}},
        BrokenCase{"ClickObject", "[{\"click\": {\"path\": \"A\"}}]", {"\"click\"", "object path"}},
        BrokenCase{"DragWithoutValue", "[{\"drag\": \"HUD/Throttle\"}]", {"\"value\""}},
        BrokenCase{"HoldSecondsText", "[{\"hold\": \"A\", \"seconds\": \"1\"}]", {"\"seconds\""}},
        BrokenCase{"ClickBoundArgList", "[{\"click_bound\": \"go\", \"arg\": [1]}]", {"\"arg\""}},
        BrokenCase{"UnknownKey", "[{\"key\": \"Hyper\"}]", {"\"key\"", "\"Hyper\" is not a key"}},
        BrokenCase{"TiltTwo", "[{\"tilt\": [0, 1]}]", {"\"tilt\"", "[x, y, z]"}},
        BrokenCase{"NetworkWord", "[{\"network\": \"wifi\"}]", {"step 1", "\"network\"", "\"none\""}},
        BrokenCase{"NetworkFlag", "[{\"network\": false}]", {"\"network\"", "\"machine\""}},
        BrokenCase{"TouchNotList", "[{\"touch\": {\"position\": [1, 2]}}]", {"\"touch\"", "list"}},
        BrokenCase{"TouchNoPosition", "[{\"touch\": [{\"finger\": 1}]}]", {"\"touch\"[0]", "position"}},
        BrokenCase{"TouchPhase",
                   "[{\"touch\": [{\"position\": [1, 2], \"phase\": \"wiggle\"}]}]",
                   {"\"touch\"[0].phase"}},
        BrokenCase{
            "TouchExtraKey", "[{\"touch\": [{\"position\": [1, 2], \"pressure\": 1}]}]", {"\"pressure\""}},
        BrokenCase{
            "CallNoMethod", "[{\"call\": {\"object\": \"A\"}}]", {"\"call\"", "\"method\" is missing"}},
        BrokenCase{"CallArgObject",
                   "[{\"call\": {\"object\": \"A\", \"method\": \"m\", \"arg\": {}}}]",
                   {"\"call\".arg"}},
        BrokenCase{"CallExtraKey",
                   "[{\"call\": {\"object\": \"A\", \"method\": \"m\", \"args\": 1}}]",
                   {"\"args\""}},
        BrokenCase{"PrefsFloat",
                   "[{\"prefs\": {\"set\": {\"p_Cash\": 1.5}}}]",
                   {"\"prefs\".set", "\"p_Cash\"", "integer or a text"}},
        BrokenCase{
            "PrefsTooBig", "[{\"prefs\": {\"set\": {\"p_Cash\": 4294967296}}}]", {"\"p_Cash\"", "32-bit"}},
        BrokenCase{"PrefsBool", "[{\"prefs\": {\"set\": {\"sound\": true}}}]", {"\"sound\""}},
        BrokenCase{"PrefsDeleteText", "[{\"prefs\": {\"delete\": \"Plan4\"}}]", {"\"prefs\".delete"}},
        BrokenCase{"PrefsUnknown", "[{\"prefs\": {\"remove\": [\"a\"]}}]", {"\"remove\""}},
        BrokenCase{"StaticNoDot",
                   "[{\"static\": {\"plane_number\": 3}}]",
                   {"\"static\"", "\"plane_number\"", "Class.field"}},
        BrokenCase{"AutopilotText", "[{\"autopilot\": \"on\"}]", {"\"autopilot\"", "true or false"}},
        BrokenCase{"ExpectEmpty", "[{\"expect\": {}}]", {"expect", "condition object"}},
        BrokenCase{"UnknownCondition",
                   "[{\"wait\": 1}, {\"expect\": {\"txt\": {\"A\": \"b\"}}}]",
                   {"step 2", "expect", "unknown condition key \"txt\""}},
        BrokenCase{"NestedUnknownCondition",
                   "[{\"until\": {\"not\": {\"scenes\": \"A\"}}}]",
                   {"step 1", "until.not", "\"scenes\""}},
        BrokenCase{"ActiveNotBool",
                   "[{\"expect\": {\"active\": {\"HUD\": 1}}}]",
                   {"expect.active", "\"HUD\"", "true or false"}},
        BrokenCase{"TextNotText",
                   "[{\"expect\": {\"text\": {\"HUD/Score\": 3}}}]",
                   {"expect.text", "\"HUD/Score\""}},
        BrokenCase{"FieldNoClass",
                   "[{\"expect\": {\"field\": {\"speed\": 3}}}]",
                   {"expect.field", "\"speed\"", "Class.field"}},
        BrokenCase{
            "FieldBadValue", "[{\"expect\": {\"field\": {\"A.b\": [true]}}}]", {"expect.field", "\"A.b\""}},
        BrokenCase{"StaticBadRange",
                   "[{\"expect\": {\"static\": {\"A.b\": {\"min\": 2, \"max\": 1}}}}]",
                   {"expect.static", "greater"}},
        BrokenCase{"PositionTwo",
                   "[{\"expect\": {\"position\": {\"A\": [1, 2]}}}]",
                   {"expect.position", "\"A\"", "[x, y, z]"}},
        BrokenCase{"PositionOverNoPath",
                   "[{\"expect\": {\"position\": {\"A\": {\"over\": 3}}}}]",
                   {"expect.position", "\"A\"", "{\"over\": PATH}"}},
        BrokenCase{"PositionOverExtraKey",
                   "[{\"expect\": {\"position\": {\"A\": {\"over\": \"B\", \"y\": 2}}}}]",
                   {"expect.position", "\"A\"", "{\"over\": PATH}"}},
        BrokenCase{"PositionOnlyTol",
                   "[{\"expect\": {\"position\": {\"tol\": 1}}}]",
                   {"expect.position", "names no object"}},
        BrokenCase{"TimeScaleText", "[{\"expect\": {\"timeScale\": \"slow\"}}]", {"expect.timeScale"}},
        BrokenCase{"LogEmpty", "[{\"expect\": {\"log\": \"\"}}]", {"expect.log"}},
        BrokenCase{"SceneCondNumber", "[{\"expect\": {\"scene\": 1}}]", {"expect.scene"}},
        BrokenCase{"BoundNotBool",
                   "[{\"expect\": {\"shown_bound\": {\"pressed\": \"yes\"}}}]",
                   {"expect.shown_bound", "\"pressed\""}},
        BrokenCase{"DeepNot",
                   "[{\"expect\": {\"not\": {\"not\": {\"not\": {\"not\": {\"not\": {\"not\": {\"not\": "
                   "{\"not\": {\"not\": "
                   "{\"not\": {\"not\": {\"not\": {\"not\": {\"not\": {\"not\": {\"not\": {\"not\": "
                   "{\"not\": {\"scene\": "
                   "\"A\"}}}}}}}}}}}}}}}}}}}}]",
                   {"step 1", "nested"}}),
    caseName);

// One text with each kind of step in it, several of them twice: once with the optional key and
// once without, to show the default. The checks below address steps by position, so a step
// inserted in the middle shifts the indexes of all that follow.
TEST(ScenarioParser, ReadsEveryStepWithItsDefaults) {
    const char* text = R"([
        {"prefs": {"delete_all": true, "set": {"p_Cash": 13000, "pilot": "Ada"}, "delete": ["Plan4"]}},
        {"static": {"ProbeCounter.mode": "race"}},
        {"scene": "Probe"},
        {"wait": 0.5}, {"frames": 3},
        {"until": {"log": "PROBE"}},
        {"until": {"scene": "A"}, "timeout": 2},
        {"click": "HUD/Go"}, {"click_bound": "level1_Button", "arg": 1},
        {"hold": "HUD/Brake"}, {"hold_bound": "pressed", "seconds": 0.25},
        {"drag": "HUD/Throttle", "value": 0.75},
        {"touch": [{"finger": 2, "position": [10, 20], "phase": "Moved", "delta": [1, 2], "taps": 2}]},
        {"key": "esc"}, {"tilt": [0.5, 0, -0.8]},
        {"call": {"object": "Main_Menu", "method": "rename", "arg": "x"}},
        {"autopilot": false},
        {"expect": {"active": {"A": true, "B": false}, "not": {"timeScale": 0}}}
    ])";
    Scenario s;
    std::string error;
    // ASSERT and not EXPECT here and on the step count, because the lines below index into the
    // list and would read past its end after a failed parse.
    ASSERT_TRUE(parseScenarioText(text, "all.json", s, error)) << error;
    ASSERT_EQ(s.steps.size(), 18u);
    // Numbers count from 1 while the vector counts from 0, so steps[0] is step 1. Error and result
    // lines use this number.
    for (std::size_t i = 0; i < s.steps.size(); ++i) EXPECT_EQ(s.steps[i].number, int(i + 1));

    EXPECT_TRUE(s.steps[0].prefs.deleteAll);
    EXPECT_EQ(s.steps[0].prefs.sets.size(), 2u);
    EXPECT_EQ(s.steps[0].prefs.deletes, std::vector<std::string>{"Plan4"});
    // The class-wide field keeps its full Class.field name as one string; the parser does not
    // split it at the dot.
    EXPECT_EQ(s.steps[1].statics.at(0).first, "ProbeCounter.mode");
    EXPECT_EQ(s.steps[2].kind, StepKind::Scene);
    EXPECT_DOUBLE_EQ(s.steps[3].seconds, 0.5);
    EXPECT_EQ(s.steps[4].frames, 3);
    EXPECT_DOUBLE_EQ(s.steps[5].seconds, 10.0);  // the default time-out
    // The given time-out replaces the default and lands in the same seconds field that wait and
    // hold use.
    EXPECT_DOUBLE_EQ(s.steps[6].seconds, 2.0);
    EXPECT_EQ(s.steps[8].kind, StepKind::ClickBound);
    // The argument is optional, so its presence is asserted before it is dereferenced.
    ASSERT_TRUE(s.steps[8].arg.has_value());
    EXPECT_EQ(s.steps[8].arg->kind, ArgKind::Int);
    EXPECT_DOUBLE_EQ(s.steps[9].seconds, 1.0);  // the default hold
    EXPECT_DOUBLE_EQ(s.steps[10].seconds, 0.25);
    EXPECT_FLOAT_EQ(s.steps[11].value, 0.75f);
    ASSERT_EQ(s.steps[12].touches.size(), 1u);
    const Touch& t = s.steps[12].touches[0];
    EXPECT_EQ(t.fingerId, 2);
    EXPECT_EQ(t.phase, TouchPhase::Moved);
    EXPECT_EQ(t.tapCount, 2);
    EXPECT_FLOAT_EQ(t.deltaPosition.y, 2.0f);
    // The short form esc is accepted as a name for the Escape key.
    EXPECT_EQ(s.steps[13].key, Key::Escape);
    EXPECT_FLOAT_EQ(s.steps[14].tilt.z, -0.8f);
    EXPECT_EQ(s.steps[15].target, "Main_Menu");
    EXPECT_EQ(s.steps[15].method, "rename");
    EXPECT_EQ(s.steps[15].arg->kind, ArgKind::Text);
    EXPECT_FALSE(s.steps[16].on);
    ASSERT_TRUE(s.steps[17].condition);
    // Conditions are flattened: each object named under active becomes a check of its own, so A
    // and B give two, and the whole not block adds one more whatever is inside it.
    EXPECT_EQ(s.steps[17].condition->checks.size(), 3u);  // two actives and a not
}

// The JSON type decides the argument kind: 2 stays an integer, 2.5 is a float and true is a bool,
// not the number 1. The kind matters later, when the runner sends the message and the receiving
// method has to accept it. A missing arg leaves the optional empty, which differs from any value.
TEST(ScenarioParser, CallArgumentsKeepTheirKind) {
    Scenario s;
    std::string error;
    ASSERT_TRUE(parseScenarioText(R"([{"call": {"object": "A", "method": "m", "arg": 2}},
                                     {"call": {"object": "A", "method": "m", "arg": 2.5}},
                                     {"call": {"object": "A", "method": "m", "arg": true}},
                                     {"call": {"object": "A", "method": "m"}}])",
                                  "args.json", s, error))
        << error;
    EXPECT_EQ(s.steps[0].arg->kind, ArgKind::Int);
    EXPECT_EQ(s.steps[1].arg->kind, ArgKind::Float);
    EXPECT_EQ(s.steps[2].arg->kind, ArgKind::Bool);
    EXPECT_FALSE(s.steps[3].arg.has_value());
}

TEST(ScenarioParser, ADeeplyNestedFileIsRefusedBeforeParsing) {
    // 100000 arrays inside each other, correctly closed, so depth is the only thing wrong with the
    // text. A parser that recurses per level could run out of stack on it, which is why the depth
    // has to be found before the real parsing.
    const std::string deep =
        "[{\"static\": {\"A.b\": " + std::string(100000, '[') + std::string(100000, ']') + "}}]";
    Scenario s;
    std::string error;
    EXPECT_FALSE(parseScenarioText(deep, "deep.json", s, error));
    EXPECT_NE(error.find("deep.json: nested more than"), std::string::npos) << error;
    // Brackets inside texts are not nesting.
    const std::string text = "[{\"expect\": {\"log\": \"" + std::string(200, '[') + "\\\"\"}}]";
    // The log text is 200 opening brackets followed by an escaped quote, then the quote that ends
    // the string. A depth count that looked inside strings would see 200 levels that are never
    // closed.
    EXPECT_TRUE(parseScenarioText(text, "text.json", s, error)) << error;
}

// Goes through parseScenarioFile, which takes a path in place of text and label. The path must
// appear in the error so that the user sees which file was meant.
TEST(ScenarioParser, AMissingFileIsNamed) {
    Scenario s;
    std::string error;
    EXPECT_FALSE(parseScenarioFile("/nonexistent/steps.json", s, error));
    EXPECT_NE(error.find("/nonexistent/steps.json"), std::string::npos) << error;
}

// An empty list is valid and gives zero steps. That is different from an empty object inside the
// list, which is refused as a step without a key.
TEST(ScenarioParser, AnEmptyListIsAScenarioWithoutSteps) {
    Scenario s;
    std::string error;
    EXPECT_TRUE(parseScenarioText("[]", "none.json", s, error)) << error;
    EXPECT_TRUE(s.steps.empty());
}

// Three of the words fix a reachability value. The fourth, machine, leaves the optional empty, so
// a step that releases the setting is told from one that fixes it by has_value alone.
TEST(ScenarioParser, NetworkStepsFixOrReleaseTheReachability) {
    Scenario s;
    std::string error;
    ASSERT_TRUE(parseScenarioText(R"([{"network": "none"}, {"network": "carrier"}, {"network": "local"},
                                     {"network": "machine"}])",
                                  "net.json", s, error))
        << error;
    ASSERT_EQ(s.steps.size(), 4u);
    EXPECT_EQ(s.steps[0].network, NetworkReachability::NotReachable);
    EXPECT_EQ(s.steps[1].network, NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_EQ(s.steps[2].network, NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_FALSE(s.steps[3].network.has_value());
}

// firstSceneStep gives the zero-based index of the first scene step when nothing but prefs,
// static, tilt or network steps stand before it, and -1 otherwise. A caller that gets -1 has to
// load a start scene itself before it runs the steps.
TEST(FirstSceneStep, OnlySetUpStepsMayComeBeforeTheStartScene) {
    // Returns a value, so it has to use EXPECT: a failed ASSERT would return without one, which
    // does not compile here.
    const auto first = [](const char* text) {
        Scenario s;
        std::string error;
        EXPECT_TRUE(parseScenarioText(text, "t.json", s, error)) << error;
        return firstSceneStep(s);
    };
    // Zero is a valid result, so callers must test for a negative number and not for zero.
    EXPECT_EQ(first(R"([{"scene": "A"}, {"frames": 1}])"), 0);
    EXPECT_EQ(first(R"([{"prefs": {"delete_all": true}}, {"static": {"A.b": 1}}, {"tilt": [0, 0, -1]},
                        {"scene": "A"}])"),
              3);
    EXPECT_EQ(first(R"([{"network": "none"}, {"scene": "A"}])"), 1);
    // Running a frame needs a scene to be there already. The later scene step is then an ordinary
    // change of scene and not the start.
    EXPECT_EQ(first(R"([{"frames": 1}, {"scene": "A"}])"), -1);
    // A check and a message to an object also need a running scene, so either one rules out the
    // scene step behind it.
    EXPECT_EQ(first(R"([{"expect": {"scene": "A"}}, {"scene": "B"}])"), -1);
    EXPECT_EQ(first(R"([{"call": {"object": "A", "method": "m"}}, {"scene": "B"}])"), -1);
    // No steps at all gives the same -1 as a script that starts with something else.
    EXPECT_EQ(first("[]"), -1);
}

}  // namespace
}  // namespace sky
