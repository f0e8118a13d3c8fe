// Guidance arrows, tutorial hands and the small transient objects of the levels.
#include "engine/anim/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "game/mission/ArrowMoving.h"
#include "game/mission/Arrowmovement.h"
#include "game/mission/Destroyer.h"
#include "game/mission/Destruct.h"
#include "game/mission/HandScripts.h"
#include "game/mission/ObjectOn.h"
#include "game/mission/animateArrow.h"
#include "game/mission/destroyThis.h"
#include "game/mission/disable_this.h"
#include "game/mission/indictorDir.h"
#include "tests/game/mission/LevelFixture.h"
#include "tests/support/CaseNames.h"

namespace sky::test {
namespace {

// Builds its scenes as JSON in the test body, so every object a case depends on stands next to the
// checks that use it.
class GuidanceTest : public LevelTest {
  protected:
    // The active flag is always written out. Passing false creates an object that starts switched
    // off, which the cases need when they watch a component switch it on.
    static Json node(const std::string& name, Json components = Json::array(), Json children = Json::array(),
                     bool active = true) {
        return {{"name", name}, {"active", active}, {"components", components}, {"children", children}};
    }
    static Json ref(const std::string& path) { return {{"ref", path}}; }
    // Names the Transform component, for the fields that take a transform; ref() above gives the
    // path alone, for the fields that take an object.
    static Json transformRef(const std::string& path) { return {{"ref", path}, {"component", "Transform"}}; }
};

struct BearingCase {
    const char* name;
    // Also the direction from the target, since the target stands at the origin. It becomes the
    // position of Plane in the scene.
    Vec3 aircraft;  // the target at the origin faces +z
    // In degrees, measured from the target's forward: 0 straight ahead of it, 90 to its side, 180
    // behind.
    float angle;
};

class GuidanceBearingTest : public GuidanceTest, public ::testing::WithParamInterface<BearingCase> {};

// The indicator's roll is the bearing minus 90 degrees, so a target dead ahead gives -90 and one
// at 90 gives 0.
TEST_P(GuidanceBearingTest, IndicatorTurnsByTheAngleBetweenTheAircraftAndTheTargetsForward) {
    const BearingCase& c = GetParam();
    loadScene(Json::array({
        {{"name", "Plane"}, {"transform", {{"position", {c.aircraft.x, c.aircraft.y, c.aircraft.z}}}}},
        node("Target"),
        node("Indicator", Json::array({{{"type", "indictorDir"},
                                        {"targets", Json::array({transformRef("Target")})},
                                        {"player_obj", ref("Plane")}}})),
    }));
    frame();
    const indictorDir* dir = object("Indicator")->getComponent<indictorDir>();
    EXPECT_NEAR(dir->angleVal, c.angle, 1e-3f);
    EXPECT_EQ(dir->player, c.aircraft);
    const Vec3 euler = object("Indicator")->transform().eulerAngles();
    // Adding 360 before the remainder folds both sides into one turn, so a roll reported as -90
    // and one reported as 270 compare equal. For a bearing of 0 the expected value is 270.
    EXPECT_NEAR(std::fmod(euler.z + 360.0f, 360.0f), std::fmod(c.angle - 90 + 360.0f, 360.0f), 1e-2f);
}

// An aircraft exactly on the target has no direction to measure, and the angle must then be 0. The
// diagonal case has equal x and z, hence 45.
INSTANTIATE_TEST_SUITE_P(Positions, GuidanceBearingTest,
                         ::testing::Values(BearingCase{"on the target", {0, 0, 0}, 0},
                                           BearingCase{"ahead", {0, 0, 50}, 0},
                                           BearingCase{"to the right", {30, 0, 0}, 90},
                                           BearingCase{"behind", {0, 0, -5}, 180},
                                           BearingCase{"ahead right", {10, 0, 10}, 45}),
                         CaseName());

// Both targets stand at the origin with the aircraft 10 units along +z. The first faces it, giving
// 0, and the second is turned by 180 degrees. A result of 180 therefore shows that the later entry
// in the list overrides the earlier one.
TEST_F(GuidanceTest, TheLastTargetDecides) {
    loadScene(Json::array({
        {{"name", "Plane"}, {"transform", {{"position", {0, 0, 10}}}}},
        node("Ahead"),
        {{"name", "Behind"}, {"transform", {{"euler", {0, 180, 0}}}}},
        node("Indicator",
             Json::array({{{"type", "indictorDir"},
                           {"targets", Json::array({transformRef("Ahead"), transformRef("Behind")})},
                           {"player_obj", ref("Plane")}}})),
    }));
    frame();
    EXPECT_NEAR(object("Indicator")->getComponent<indictorDir>()->angleVal, 180, 1e-3f);
}

// The arrows start at odd places, 9 and 7 on each axis, so finding them at the origin after one
// frame proves that they were moved to the start transform.
TEST_F(GuidanceTest, SlidingArrowStartsAfterTwoAndAHalfSecondsAndReturnsOnlyFromTheExactEnd) {
    loadScene(Json::array({
        {{"name", "From"}, {"transform", {{"position", {0, 0, 0}}}}},
        {{"name", "To"}, {"transform", {{"position", {3, 0, 0}}}}},
        {{"name", "Arrows"},
         {"components", Json::array({{{"type", "Arrowmovement"},
                                      {"Arrows", Json::array({ref("A0"), ref("A1")})},
                                      {"trnsfrm", transformRef("From")},
                                      {"trnsfrmend", transformRef("To")}}})}},
        {{"name", "A0"}, {"transform", {{"position", {9, 9, 9}}}}},
        {{"name", "A1"}, {"transform", {{"position", {7, 7, 7}}}}},
    }));
    frame();
    Transform& a1 = object("A1")->transform();
    EXPECT_EQ(object("A0")->transform().position(), Vec3(0, 0, 0));
    EXPECT_EQ(a1.position(), Vec3(0, 0, 0));
    // Still short of 2.5 s even with the frame already run, so A1 has to be waiting at the start.
    runFor(2.4f);
    EXPECT_EQ(a1.position(), Vec3(0, 0, 0));
    const Arrowmovement* move = object("Arrows")->getComponent<Arrowmovement>();
    // Steps frame by frame to the one that turns check on, because the distances below are counted
    // in frames from there. The limit of 20 keeps the test from hanging if it never turns on.
    int waited = 0;
    while (!move->check && waited++ < 20) frame();
    ASSERT_TRUE(move->check) << "on at 2.5 s";
    // 1 unit per frame, counted.
    for (float x : {1.0f, 2.0f, 3.0f}) {
        frame();
        EXPECT_NEAR(a1.position().x, x, 1e-5f);
    }
    // Counts the steps made, not the position: it goes on to 4 below although the arrow has
    // returned.
    EXPECT_EQ(move->a, 3);
    frame();  // at the end: back to the start, and the step of this frame still runs
    // From 3 the arrow goes back to 0 and then takes its one unit step, which leaves it at 1
    // instead of at the start.
    EXPECT_NEAR(a1.position().x, 1, 1e-5f);
    EXPECT_FALSE(move->check);
    EXPECT_EQ(move->a, 4);
    // With check off the arrow no longer steps, so it stays at 1.
    frames(3);
    EXPECT_NEAR(a1.position().x, 1, 1e-5f);
}

// The end lies at 2.5 and the arrow moves in whole units, so it passes from 2 to 3 without ever
// standing on the end. The return needs an exact match, so check stays on and the arrow keeps
// going.
TEST_F(GuidanceTest, SlidingArrowThatMissesTheEndGoesOn) {
    loadScene(Json::array({
        node("From"),
        {{"name", "To"}, {"transform", {{"position", {2.5, 0, 0}}}}},
        {{"name", "Arrows"},
         {"components", Json::array({{{"type", "Arrowmovement"},
                                      {"Arrows", Json::array({ref("A0"), ref("A1")})},
                                      {"trnsfrm", transformRef("From")},
                                      {"trnsfrmend", transformRef("To")}}})}},
        node("A0"),
        node("A1"),
    }));
    runFor(2.6f);
    frames(10);
    EXPECT_TRUE(object("Arrows")->getComponent<Arrowmovement>()->check);
    EXPECT_GT(object("A1")->transform().position().x, 5);
}

TEST_F(GuidanceTest, FillingArrowLightsItsPartsInOrderAndRestartsOnEverySwitchOn) {
    // Listed in the order in which they light, which litInOrder relies on: the two layers first,
    // then the three fills.
    const char* parts[] = {"L2", "L3", "F1", "F2", "F3"};
    Json children = Json::array();
    for (const char* p : parts) children.push_back(node(p, Json::array(), Json::array(), false));
    loadScene(Json::array({node("Arrow",
                                Json::array({{{"type", "ArrowMoving"},
                                              {"arrowfill1", ref("Arrow/F1")},
                                              {"arrowfill2", ref("Arrow/F2")},
                                              {"arrowfill3", ref("Arrow/F3")},
                                              {"arowlayer2", ref("Arrow/L2")},
                                              {"arowlayer3", ref("Arrow/L3")}}}),
                                children)}));
    const auto lit = [&] {
        int n = 0;
        for (const char* p : parts) n += shown(("Arrow/" + std::string(p)).c_str()) ? 1 : 0;
        return n;
    };
    // Tests which parts are lit as well as how many: for n = 2, L2 and L3 must be shown and the
    // three fills hidden.
    const auto litInOrder = [&](int n) {
        for (int i = 0; i < 5; ++i)
            if (shown(("Arrow/" + std::string(parts[i])).c_str()) != (i < n)) return false;
        return true;
    };
    frame();
    // Each check comes 0.2 s after the last and expects one more part, until five are lit and the
    // next step clears them. The count of 1 at 0.3 s comes back at 1.5 s, so a cycle lasts 1.2 s.
    const float checks[] = {0.1f, 0.3f, 0.5f, 0.7f, 0.9f, 1.1f, 1.3f, 1.5f};
    const int expected[] = {0, 1, 2, 3, 4, 5, 0, 1};
    float elapsed = 0;
    for (int i = 0; i < 8; ++i) {
        // runFor takes a duration while the table holds times from the start, so only the
        // difference is run.
        runFor(checks[i] - elapsed);
        elapsed = checks[i];
        EXPECT_TRUE(litInOrder(expected[i])) << "at " << checks[i] << " s: " << lit() << " lit";
    }
    // Off in the middle of a cycle and on again: a new cycle, the parts shown so far stay until it ends.
    runFor(0.4f);  // 1.9 s: three lit
    ASSERT_EQ(lit(), 3);
    setShown("Arrow", false);
    runFor(1);
    setShown("Arrow", true);
    // A cycle that resumed where it stopped would have lit a fourth part by now. The new one has
    // only reached L2, which was still lit, so the count stays at three.
    runFor(0.3f);
    EXPECT_EQ(lit(), 3) << "the new cycle relights the first part only";
    // 1.1 s into the new cycle, which matches the five lit at 1.1 s in the table; 0.2 s later the
    // parts clear.
    runFor(0.8f);
    EXPECT_EQ(lit(), 5);
    runFor(0.2f);
    EXPECT_EQ(lit(), 0);
}

// Both arrows are visible until the first swap at 0.7 s. The checks fall just before it, just
// after it, and just after the second swap at 1.4 s.
TEST_F(GuidanceTest, BlinkingArrowsSwapEverySevenTenths) {
    loadScene(Json::array({
        node("R1", Json::array({{{"type", "MeshRenderer"}}})),
        node("R2", Json::array({{{"type", "MeshRenderer"}}})),
        node("Blink", Json::array({{{"type", "animateArrow"},
                                    {"Arrow1", {{"ref", "R1"}, {"component", "MeshRenderer"}}},
                                    {"Arrow2", {{"ref", "R2"}, {"component", "MeshRenderer"}}}}})),
    }));
    MeshRenderer* r1 = object("R1")->getComponent<MeshRenderer>();
    MeshRenderer* r2 = object("R2")->getComponent<MeshRenderer>();
    frame();
    runFor(0.65f);
    EXPECT_TRUE(r1->enabled());
    EXPECT_TRUE(r2->enabled());
    runFor(0.1f);
    EXPECT_FALSE(r1->enabled()) << "the first call hides the first arrow";
    EXPECT_TRUE(r2->enabled());
    runFor(0.7f);
    EXPECT_TRUE(r1->enabled()) << "1.4 s";
    EXPECT_FALSE(r2->enabled());
}

// The first hand shows from 1 s to 6 s and the second from 6 s to 9.5 s, never both together. The
// check at 20 s shows that the sequence does not start again.
TEST_F(GuidanceTest, HandsPointInTwoStepsOnce) {
    loadScene(Json::array({
        node("H1", Json::array(), Json::array(), false),
        node("H2", Json::array(), Json::array(), false),
        node("Hands", Json::array({{{"type", "HandScripts"}, {"Hand1", ref("H1")}, {"Hand2", ref("H2")}}})),
    }));
    struct Check {
        float at;
        bool hand1, hand2;
    };
    const Check checks[] = {{0.9f, false, false}, {1.1f, true, false}, {5.9f, true, false},
                            {6.1f, false, true},  {9.4f, false, true}, {9.6f, false, false},
                            {20, false, false}};
    float elapsed = 0;
    for (const Check& c : checks) {
        runFor(c.at - elapsed);
        elapsed = c.at;
        EXPECT_EQ(shown("H1"), c.hand1) << c.at;
        EXPECT_EQ(shown("H2"), c.hand2) << c.at;
    }
}

// ---- Transient objects ----

TEST_F(GuidanceTest, MessageHidesFourSecondsAfterEachSwitchOn) {
    loadScene(Json::array({node("Msg", Json::array({{{"type", "disable_this"}}}))}));
    frame();
    runFor(2);
    setShown("Msg", false);
    frame();
    setShown("Msg", true);
    runFor(3.9f);
    EXPECT_TRUE(shown("Msg")) << "a full 4 s after the second switch-on";
    runFor(0.2f);
    EXPECT_FALSE(shown("Msg"));
}

// One press has to reach both messages; the first to handle it must not keep it from the other.
TEST_F(GuidanceTest, BackKeyHidesEveryShownMessageInTheSameFrame) {
    loadScene(Json::array({node("M1", Json::array({{{"type", "disable_this"}}})),
                           node("M2", Json::array({{{"type", "disable_this"}}}))}));
    frame();
    pressBack();
    EXPECT_FALSE(shown("M1"));
    EXPECT_FALSE(shown("M2"));
    setShown("M1", true);
    frame();
    EXPECT_TRUE(shown("M1")) << "switched on again, it waits its 4 s";
}

TEST_F(GuidanceTest, MessageWaitsOnGameTime) {
    loadScene(Json::array({node("Msg", Json::array({{{"type", "disable_this"}}}))}));
    frame();
    Time::setTimeScale(0);
    // These 10 s pass in frames but add no game time at scale 0, so the 4 s wait has barely begun
    // when the scale returns to 1.
    runFor(10);
    EXPECT_TRUE(shown("Msg"));
    Time::setTimeScale(1);
    runFor(4.1f);
    EXPECT_FALSE(shown("Msg"));
}

// The waits add up over one run: Timed goes between 2.4 s and 2.6 s, Six between 5.9 s and 6.1 s.
// Objects are looked up by name for each check, since a removed one is no longer found.
TEST_F(GuidanceTest, SelfRemovingObjects) {
    loadScene(Json::array({
        node("Six", Json::array({{{"type", "destroyThis"}}})),
        node("Timed",
             Json::array({{{"type", "Destroyer"}, {"isDestructable", true}, {"DestroyAfter", 2.5}}})),
        node("Kept", Json::array({{{"type", "Destroyer"}, {"isDestructable", false}, {"DestroyAfter", 1}}})),
        node("Panel", Json::array({{{"type", "Destruct"}}})),
    }));
    frame();
    runFor(2.4f);
    EXPECT_NE(object("Timed"), nullptr);
    runFor(0.2f);
    EXPECT_EQ(object("Timed"), nullptr);
    runFor(3.3f);
    EXPECT_NE(object("Six"), nullptr);
    runFor(0.2f);
    EXPECT_EQ(object("Six"), nullptr);
    runFor(20);
    ASSERT_NE(object("Kept"), nullptr) << "stays until asked";
    // Called directly, this removes the object although isDestructable is false; that flag only
    // held back the timed removal, which would have come after 1 s.
    object("Kept")->getComponent<Destroyer>()->Destruct();
    ASSERT_TRUE(sendMessage(*object("Panel"), "DestroyCurrentPanel") == 1);
    frame();
    EXPECT_EQ(object("Kept"), nullptr);
    EXPECT_EQ(object("Panel"), nullptr);
}

// The pause lasts longer than the 6 s after which the object removes itself in play, so it
// survives only because the delay counts game time.
TEST_F(GuidanceTest, DelaysStandStillWhilePaused) {
    loadScene(Json::array({node("Six", Json::array({{{"type", "destroyThis"}}}))}));
    frame();
    Time::setTimeScale(0);
    runFor(10);
    EXPECT_NE(object("Six"), nullptr);
}

// Both animators start disabled, so the one that gets enabled shows which child was chosen. The
// second must stay off after the 6 s have passed.
TEST_F(GuidanceTest, ObjectOnStartsItsFirstChildsAnimatorAfterSixSeconds) {
    loadScene(Json::array(
        {node("On", Json::array({{{"type", "ObjectOn"}}}),
              Json::array({node("Child", Json::array({{{"type", "Animator"}, {"enabled", false}}})),
                           node("Second", Json::array({{{"type", "Animator"}, {"enabled", false}}}))}))}));
    Animator* first = object("On/Child")->getComponent<Animator>();
    runFor(5.9f);
    EXPECT_FALSE(first->enabled());
    runFor(0.2f);
    EXPECT_TRUE(first->enabled());
    EXPECT_FALSE(object("On/Second")->getComponent<Animator>()->enabled());
}

}  // namespace
}  // namespace sky::test
