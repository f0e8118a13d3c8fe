// Props that move by themselves: spinners, drift, scrolling textures, blinking, halo, pulsing light
// and the posed airport models.
#include <cmath>

#include "game/flight/Aircraft_Handle.h"
#include "game/scenery/AirportAnimationProperties.h"
#include "tests/game/scenery/SceneryFixture.h"
#include "tests/support/CaseNames.h"

namespace sky::test {
namespace {

// Builds small props, steps game time frame by frame, and compares the transform, texture offset,
// sprite switch or light range that results with values worked out by hand. Most tests create an
// object through withComponent, which finds the behaviour by its registered name, and then advance
// it with frame, frames or runFor. The airport fixtures load a JSON scene instead and read each
// part's pose from its local x position. Stick position and time scale are static state, so tests
// that change them set them back at the end.
bool sameRotation(const Quat& a, const Quat& b) {
    // A quaternion and its negative describe the same turn, hence the absolute value. The dot
    // product is the cosine of half the angle between the two, so this limit accepts a difference
    // of roughly half a degree, well below the 3 degrees Rotate1 covers in three frames.
    return std::abs(glm::dot(a, b)) > 1 - 1e-5f;
}

// An unknown type name is recorded as a test failure, but the object is still returned, without
// the component. A caller that then dereferences getComponent relies on the name being registered.
GameObject& withComponent(const char* type, const char* name = "Prop") {
    GameObject* o = GameObject::create(name);
    const TypeInfo* info = TypeRegistry::find(type);
    EXPECT_NE(info, nullptr) << type;
    if (info) o->addComponent(*info);
    return *o;
}

TEST_F(SceneryTest, EachSpinnerTurnsItsFixedStepEveryFrame) {
    struct Case {
        const char* type;
        Vec3 step;
    };
    // Steps are Euler degrees per frame, so Rotate7 must have turned -75 degrees about y after
    // three frames.
    const Case cases[] = {{"Rotate1", {0, 0, 1}},     {"Rotate2", {0, 0, -1}},    {"Rotate3", {0, 0, 1.5f}},
                          {"Rotate4", {0, 0, -1.2f}}, {"Rotate5", {0, -4.5f, 0}}, {"Rotate6", {0, -15, 0}},
                          {"Rotate7", {0, -25, 0}},   {"rotate_me", {0, 0, -5}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        GameObject& prop = withComponent(c.type);
        // The 30 degree start about y makes the multiplication order matter for the spinners that
        // turn about z. Turning about the world's axes instead of the object's own would give a
        // different result for them.
        prop.transform().setRotation(quatFromEuler({0, 30, 0}));
        frames(3);
        // Three steps about the object's own axes, after its starting turn.
        const Quat expected = quatFromEuler({0, 30, 0}) * quatFromEuler(c.step * 3.0f);
        EXPECT_TRUE(sameRotation(prop.transform().rotation(), expected));
        // Destruction completes at the end of a frame, so the extra frame clears this prop before
        // the next case creates another with the same name.
        Runtime::destroy(&prop);
        frame();
    }
}

TEST_F(SceneryTest, ASpinnerTurnsPerFrameNotPerSecond) {
    struct Case {
        float fps;
        float degreesInOneSecond;
    };
    // Rotate6 turns -15 degrees a frame: 60 frames give -900 and 30 frames give -450. These are
    // different orientations, half a turn against a quarter turn, so a spinner scaled by elapsed
    // time could not satisfy both cases.
    for (const Case& c : {Case{60, -900}, Case{30, -450}}) {
        SCOPED_TRACE(c.fps);
        GameObject& prop = withComponent("Rotate6");
        frames(int(c.fps), 1.0f / c.fps);
        EXPECT_TRUE(sameRotation(prop.transform().rotation(), quatFromEuler({0, c.degreesInOneSecond, 0})));
        Runtime::destroy(&prop);
        frame();
    }
}

// Both speeds act as whole steps per frame here. The first frame turns the prop to 90 degrees
// about y, so its own z axis points along world x and the move ends at (1, 0, 0). Moving before
// turning would end at (0, 0, 1).
TEST_F(SceneryTest, TranslateTurnsFirstThenMovesAlongItsNewAxes) {
    GameObject& prop = withComponent("Translate");
    auto& drift = *prop.getComponent<Translate>();
    drift.RotationSpeedY = 90;
    drift.TranslationSpeedZ = 1;
    frame();
    const Vec3 p = prop.transform().position();
    EXPECT_NEAR(p.x, 1, 1e-5);
    EXPECT_NEAR(p.z, 0, 1e-5);
    // The second turn brings the heading to 180 degrees, so the next unit of travel runs along
    // negative z.
    frame();
    EXPECT_NEAR(prop.transform().position().z, -1, 1e-5);
}

struct ScrollCase {
    const char* name;  // the class
    // At the speed of 0.5 set in the test, ten seconds of game time scroll 5 texture units along
    // one axis.
    Vec2 offsetAfterTenSeconds;
};

class ScrollingTextureTest : public SceneryTest, public ::testing::WithParamInterface<ScrollCase> {};

// Water scrolls while Sea keeps the same shared material as a control. The offset must show up on
// Water's own copy and leave both the shared material and Sea's reference to it unchanged.
TEST_P(ScrollingTextureTest, FollowsGameTimeOnItsOwnMaterialCopy) {
    const ScrollCase& c = GetParam();
    auto shared = std::make_shared<Material>("Standard");
    shared->setTexture("_MainTex", "textures/water.png");
    GameObject& water = withComponent("MeshRenderer", "Water");
    water.getComponent<MeshRenderer>()->setSharedMaterial(shared);
    water.addComponent(*TypeRegistry::find(c.name));
    // The case adds one of the two scrolling classes, so one of these lookups yields null and is
    // skipped.
    if (auto* up = water.getComponent<MovingTextures>()) up->speed = 0.5f;
    if (auto* side = water.getComponent<MovingTextures_AP>()) side->speed = 0.5f;
    GameObject& sea = withComponent("MeshRenderer", "Sea");  // shares the material, scrolls nothing
    sea.getComponent<MeshRenderer>()->setSharedMaterial(shared);

    runFor(10);
    const MaterialTexture* t = water.getComponent<MeshRenderer>()->material()->texture("_MainTex");
    ASSERT_NE(t, nullptr);
    // The tolerance of 0.01 equals 0.02 seconds of scrolling at this speed, which leaves room for
    // the length of a frame.
    EXPECT_NEAR(t->offset.x, c.offsetAfterTenSeconds.x, 0.01f);
    EXPECT_NEAR(t->offset.y, c.offsetAfterTenSeconds.y, 0.01f);
    EXPECT_EQ(t->path, "textures/water.png");
    EXPECT_EQ(shared->texture("_MainTex")->offset, Vec2(0, 0));
    EXPECT_EQ(sea.getComponent<MeshRenderer>()->sharedMaterial(), shared.get());

    // The offset is copied by value, so the later comparison has a fixed number to check against.
    // With the time scale at zero the match must be exact.
    const Vec2 paused = t->offset;
    Time::setTimeScale(0);
    runFor(2);
    EXPECT_EQ(water.getComponent<MeshRenderer>()->material()->texture("_MainTex")->offset, paused);
    Time::setTimeScale(1);
}

// The two classes differ in axis and sign: one raises y to 5, the other lowers x to -5.
INSTANTIATE_TEST_SUITE_P(Directions, ScrollingTextureTest,
                         ::testing::Values(ScrollCase{"MovingTextures", {0, 5}},
                                           ScrollCase{"MovingTextures_AP", {-5, 0}}),
                         CaseName());

// The sample times lie on both sides of the due times. At 0.52 the sprite must still be off, and
// at 0.57 the call due at 0.54 must have turned it on again.
TEST_F(SceneryTest, BlinkFlipsItsSpriteEveryQuarterSecondOrSoOnlyWhileActive) {
    GameObject& lamp = withComponent("SpriteRenderer", "Lamp");
    lamp.addComponent<blink>();
    SpriteRenderer& sprite = *lamp.getComponent<SpriteRenderer>();
    struct Step {
        float at;
        bool drawn;
    };
    // Calls fall due at 0.27, 0.54, 0.81 … after the first frame.
    float elapsed = 0;
    for (const Step& s :
         {Step{0.25f, true}, Step{0.3f, false}, Step{0.52f, false}, Step{0.57f, true}, Step{0.84f, false}}) {
        // Step times are absolute, so each run covers just the gap since the previous sample.
        runFor(s.at - elapsed);
        elapsed = s.at;
        EXPECT_EQ(sprite.enabled(), s.drawn) << "at " << s.at;
    }
    // Hiding starts at about 0.84 with the sprite off and lasts until about 1.44, which spans the
    // calls due at 1.08 and 1.35.
    lamp.setActive(false);
    runFor(0.6f);  // two calls fall due while hidden
    EXPECT_FALSE(sprite.enabled());
    lamp.setActive(true);
    // This runs to about 1.71, past the call due at 1.62, which switches the sprite on.
    runFor(0.27f);
    EXPECT_TRUE(sprite.enabled());
}

// A halo with player set follows the object tagged Player; the other follows an active object
// tagged Sprite_trigger. Both must pick up a new position or a new target within one frame.
TEST_F(SceneryTest, TheHaloSitsOnItsTargetAndGoesWhenNoRouteItemIsLeft) {
    GameObject* aircraft = GameObject::create("Aircraft");
    aircraft->setTag("Player");
    GameObject* ring1 = GameObject::create("Ring1");
    ring1->setTag("Sprite_trigger");
    ring1->transform().setPosition({5, 0, 0});
    GameObject* ring2 = GameObject::create("Ring2");
    ring2->setTag("Sprite_trigger");
    ring2->transform().setPosition({9, 0, 0});
    // The second ring starts hidden, so the halo has one active candidate and its first position
    // is predictable.
    ring2->setActive(false);
    GameObject& playerHalo = withComponent("HaloMaker", "PlayerHalo");
    playerHalo.getComponent<HaloMaker>()->player = true;
    GameObject& ringHalo = withComponent("HaloMaker", "RingHalo");

    aircraft->transform().setPosition({1, 2, 3});
    frame();
    EXPECT_EQ(playerHalo.transform().position(), Vec3(1, 2, 3));
    EXPECT_EQ(ringHalo.transform().position(), Vec3(5, 0, 0));
    aircraft->transform().setPosition({4, 5, 6});
    ring1->setActive(false);  // collected; the next one appears
    ring2->setActive(true);
    frame();
    EXPECT_EQ(playerHalo.transform().position(), Vec3(4, 5, 6));
    EXPECT_EQ(ringHalo.transform().position(), Vec3(9, 0, 0));
    // Ring1 still exists but is inactive, so destroying Ring2 leaves no active target. The first
    // frame completes that removal; in the second the halo finds nothing and removes its own
    // object.
    Runtime::destroy(ring2);
    frame();  // the ring is gone at the end of this frame
    frame();
    EXPECT_EQ(object("RingHalo"), nullptr);
    EXPECT_NE(object("PlayerHalo"), nullptr);
}

TEST_F(SceneryTest, APulsingLightSwingsBetweenTenAndThirtyAtTenUnitsPerSecond) {
    GameObject& lamp = withComponent("Light", "Lamp");
    // Starting at 5, below the lower turning point, shows that the light first climbs to 30 and is
    // not forced up to 10.
    lamp.getComponent<Light>()->range = 5;
    lamp.addComponent<LightOutIn>();
    const Light& light = *lamp.getComponent<Light>();
    struct Step {
        float at;
        float range;
    };
    // Up from 5 to 30 by 2.5 s, down to 10 by 4.5 s, up again.
    float elapsed = 0;
    for (const Step& s : {Step{1, 15}, Step{2, 25}, Step{3, 25}, Step{4, 15}, Step{5, 15}, Step{6, 25}}) {
        runFor(s.at - elapsed);
        elapsed = s.at;
        // At ten units per second, 0.4 allows for 0.04 seconds of timing difference, including any
        // overshoot at a turning point.
        EXPECT_NEAR(light.range, s.range, 0.4f) << "at " << s.at;
    }
}

// From 45 the range climbs to 50 at 5 s, falls to 40 at 15 s and climbs again. That gives 47 at 8
// s, 41 at 14 s and 43 at 18 s.
TEST_F(SceneryTest, FinishModeSwingsBetweenFortyAndFiftyAtOneUnitPerSecond) {
    GameObject& lamp = withComponent("Light", "Lamp");
    lamp.getComponent<Light>()->range = 45;
    lamp.addComponent<LightOutIn>()->finish = true;
    const Light& light = *lamp.getComponent<Light>();
    struct Step {
        float at;
        float range;
    };
    float elapsed = 0;
    for (const Step& s : {Step{3, 48}, Step{8, 47}, Step{14, 41}, Step{18, 43}}) {
        runFor(s.at - elapsed);
        elapsed = s.at;
        EXPECT_NEAR(light.range, s.range, 0.2f) << "at " << s.at;
    }
    // A stopped time scale must hold the range exactly, although frames keep running.
    Time::setTimeScale(0);
    const float held = light.range;
    runFor(1);
    EXPECT_EQ(light.range, held);
    Time::setTimeScale(1);
}

// Five frames with the stick deflected must leave the prop untouched. One call by name then rolls
// it by minus the stick's x, -2 degrees, and moves it 3 units along z, the stick's y.
TEST_F(SceneryTest, StaringMovementSteersByTheStickOnlyWhenCalled) {
    GameObject& prop = withComponent("staring_rotation");
    Aircraft_Handle::position = {2, 3};
    frames(5);
    EXPECT_EQ(prop.transform().position(), Vec3(0, 0, 0));
    EXPECT_TRUE(sameRotation(prop.transform().rotation(), Quat(1, 0, 0, 0)));
    ASSERT_TRUE(prop.getComponent<staring_rotation>()->callMethod("staring_movement"));
    EXPECT_TRUE(sameRotation(prop.transform().rotation(), quatFromEuler({0, 0, -2})));
    EXPECT_NEAR(prop.transform().position().z, 3, 1e-5);
    // The stick position is static, so it goes back to neutral for whatever runs next.
    Aircraft_Handle::position = {0, 0};
}

// Registers the airport's animatable properties and then loads the plain scene. A subclass that
// returns true from loadsClips gets the registration alone and must load a scene itself.
class AirportTest : public SceneryTest {
  protected:
    void SetUp() override {
        SceneryTest::SetUp();
        registerAirportAnimationProperties();
        if (!loadsClips()) loadFixture("airport.json");
    }
    virtual bool loadsClips() const { return false; }
    // The part must exist in the loaded scene, because the lookup result is dereferenced directly.
    // Poses run from x = 0 at field value 0 to x = 10 at value 1.
    static float partX(const char* path) { return object(path)->transform().localPosition().x; }
};

// Giving each field a different value exposes crossed layers: gears at 0.1 must put Part0 at 1,
// and so on up to ailerons at 0.6 putting Part5 at 6.
TEST_F(AirportTest, EachFieldPosesItsOwnPartOnItsOwnLayer) {
    AircraftControl& plane = component<AircraftControl>("Airliner");
    plane.gears = 0.1f;
    plane.speedBrakes = 0.2f;
    plane.flaps = 0.3f;
    plane.thrustReverser = 0.4f;
    plane.doors = 0.5f;
    plane.ailerons = 0.6f;
    frame();
    const char* parts[] = {"Airliner/Part0", "Airliner/Part1", "Airliner/Part2",
                           "Airliner/Part3", "Airliner/Part4", "Airliner/Part5"};
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(partX(parts[i]), float(i + 1), 1e-3f) << parts[i];
    EXPECT_NEAR(partX("Hangar/Door"), 2.5f, 1e-3f);
    // Changing flaps and the gate alone shows that posing one layer leaves Part0 at 1.
    plane.flaps = 1;
    component<HangarGateControl>("Hangar").gateDoorControl = 0.75f;
    frames(30);
    EXPECT_NEAR(partX("Airliner/Part2"), 10, 1e-3f);
    EXPECT_NEAR(partX("Hangar/Door"), 7.5f, 1e-3f);
    EXPECT_NEAR(partX("Airliner/Part0"), 1, 1e-3f);  // the others hold their pose
    EXPECT_EQ(Log::errorCount(), 0u) << errorLines();
}

TEST_F(AirportTest, AMissingStateIsReportedOnceAndTheOtherPartsStillMove) {
    Animator& animator = component<Animator>("Airliner");
    // This is a copy of the layers; the renamed state takes effect when setLayers hands it back.
    // Layer 4 is the one the doors field poses.
    std::vector<AnimatorLayer> layers = animator.layers();
    layers[4].states[0].name = "cargoDoor";
    animator.setLayers(layers);
    component<AircraftControl>("Airliner").ailerons = 0.5f;
    // Ten frames with a single error show that the gap is not reported every frame. Part5, on the
    // layer after the broken one, must still reach 5.
    frames(10);
    EXPECT_EQ(Log::errorCount(), 1u) << errorLines();
    EXPECT_NEAR(partX("Airliner/Part5"), 5, 1e-3f);
}

/// The airport scenery as placed: a looping clip on each model drives the posing fields.
class AirportClipTest : public AirportTest {
  protected:
    // Makes the base SetUp skip its own load, so the scene is loaded once, after the clips have
    // been added.
    bool loadsClips() const override { return true; }
    void SetUp() override {
        AirportTest::SetUp();
        Json doc = fixture("airport.json");
        // The six numbers in each key follow the part order: gears, speed brakes, flaps, thrust
        // reverser, doors, ailerons. Doors go from 0 to 1 and back over two seconds, flaps reach
        // 0.5, and gears stay at 1.
        objectIn(doc, "Airliner")["components"].push_back(
            Json::parse(R"({"type": "Animation", "clip": "turnaround", "clips": [
            {"name": "turnaround", "length": 2, "wrap": "Loop", "tracks": [{"property": "aircraftParts",
             "keys": [[0, [1, 0, 0, 0, 0, 0]], [1, [1, 0, 0.5, 0, 1, 0]], [2, [1, 0, 0, 0, 0, 0]]]}]}]})"));
        // The gate's loop lasts four seconds, twice the airliner's, so the two models are at
        // different phases when sampled.
        objectIn(doc, "Hangar")["components"].push_back(
            Json::parse(R"({"type": "Animation", "clip": "gate", "clips": [
            {"name": "gate", "length": 4, "wrap": "Loop", "tracks": [{"property": "gateDoorControl",
             "keys": [[0, [0]], [2, [1]], [4, [0]]]}]}]})"));
        // A model without the posing behaviour ignores the track instead of failing.
        objectIn(doc, "Hangar")["children"][0]["components"] =
            Json::parse(R"([{"type": "Animation", "clip": "stray", "clips": [
            {"name": "stray", "length": 1, "tracks": [{"property": "gateDoorControl", "keys": [[0, [1]]]}]}]}])");
        load(doc);
    }
};

TEST_F(AirportClipTest, ALoopingClipMovesThePartsThroughTheirPoses) {
    runFor(1);
    EXPECT_NEAR(component<AircraftControl>("Airliner").doors, 1, 0.05f);
    EXPECT_NEAR(partX("Airliner/Part4"), 10, 0.5f) << "doors open at the clip's middle";
    EXPECT_NEAR(partX("Airliner/Part2"), 5, 0.3f);
    EXPECT_NEAR(partX("Airliner/Part0"), 10, 1e-3f) << "gear stays down";
    EXPECT_NEAR(partX("Hangar/Door"), 5, 0.3f) << "gate half open";
    // At two seconds the doors are at 0 on both sides of the loop point, so a frame landing just
    // before or after it gives nearly the same pose. The gate is at its peak, x = 10.
    runFor(1);
    EXPECT_NEAR(partX("Airliner/Part4"), 0, 0.5f) << "doors closed again at the loop's end";
    EXPECT_NEAR(partX("Hangar/Door"), 10, 0.3f);
    // The total is now 4.5 s. The airliner is 0.5 s into its third round, with doors at 0.5 and x
    // = 5; the gate is 0.5 s into its second, at 0.25 and x = 2.5.
    runFor(2.5f);
    EXPECT_NEAR(partX("Airliner/Part4"), 5, 0.6f) << "the loop goes round again";
    EXPECT_NEAR(partX("Hangar/Door"), 2.5f, 0.3f);
    EXPECT_EQ(Log::errorCount(), 0u) << errorLines();
}

}  // namespace
}  // namespace sky::test
