// Height fog: object controllers copy their material in and drive their mesh through overrides;
// the global controller takes over the objects that ask for it and keeps the camera background.
#include "tests/game/scenery/SceneryFixture.h"
#include "tests/support/CaseNames.h"

namespace sky::test {
namespace {

// The fog material's properties, in the order every write must set them.
const char* const kPropertyOrder[] = {"_Color",
                                      "_FogRelativeWorldOrLocal",
                                      "_FogColor",
                                      "_FogMin",
                                      "_FogMax",
                                      "_FogFalloff",
                                      "_FogEmissionPower",
                                      "_FogEmissionFalloff",
                                      "_EmissionColor",
                                      "_EmissionPower",
                                      "_STANDARD_FOG",
                                      "_OVERRIDE_FOG_COLOR",
                                      "_ANIMATION",
                                      "_FogWaveSpeedX",
                                      "_FogWaveSpeedZ",
                                      "_FogWaveAmplitudeX",
                                      "_FogWaveAmplitudeZ",
                                      "_FogWaveFreqX",
                                      "_FogWaveFreqZ"};

// Loads a scene with two fogged objects and a global controller that starts inactive. Hill asks
// for global control and Rock does not, so tests switch Global on and compare the two. The helpers
// look objects up by name on each call and return references, so the named object must still
// exist.
class FogTest : public SceneryTest {
  protected:
    void SetUp() override {
        SceneryTest::SetUp();
        loadFixture("fog.json");
    }
    static ObjectFogController& rock() { return component<ObjectFogController>("Rock"); }
    static ObjectFogController& hill() { return component<ObjectFogController>("Hill"); }
    static MeshRenderer& rockMesh() { return component<MeshRenderer>("Rock"); }
    static MeshRenderer& hillMesh() { return component<MeshRenderer>("Hill"); }
    static Camera& camera() { return component<Camera>("Main Camera"); }
    static GameObject& global() { return *object("Global"); }
    static GlobalObjectFogController& globalFog() { return component<GlobalObjectFogController>("Global"); }

    // Returns the names in stored order. Comparing the whole list therefore checks the order and
    // also that nothing is missing, repeated or extra.
    static std::vector<std::string> overrideNames(const MeshRenderer& r) {
        std::vector<std::string> names;
        for (const PropertyValue& v : r.overrides().values()) names.push_back(PropertyNames::name(v.id));
        return names;
    }
};

TEST_F(FogTest, EnablingCopiesTheMaterialInSoTheObjectLooksAsItsMaterialSays) {
    // Read before any frame has run, so these values must have been copied from the material when
    // the controller was enabled during loading.
    const ObjectFogController& c = rock();
    EXPECT_EQ(c.mainColor, (Color{0.5f, 0.6f, 0.7f, 1}));
    EXPECT_EQ(c.fogSimulationSpace, FogSpace::World);
    EXPECT_EQ(c.fogColor, (Color{0.9f, 0.8f, 0.7f, 0.6f}));
    EXPECT_FLOAT_EQ(c.fogMinimalHeight, -3);
    EXPECT_FLOAT_EQ(c.fogMaximalHeight, 4);
    EXPECT_FLOAT_EQ(c.fogFalloff, 2.5f);
    EXPECT_FLOAT_EQ(c.fogEmissionPower, 0.75f);
    EXPECT_FLOAT_EQ(c.fogEmissionFalloff, 0.02f);
    EXPECT_EQ(c.emissionColor, (Color{0.1f, 0.2f, 0.3f, 0.4f}));
    EXPECT_FLOAT_EQ(c.emissionPower, 1.5f);
    EXPECT_TRUE(c.combineWithStandardFog);
    EXPECT_FALSE(c.overrideStandardFogColor);
    EXPECT_TRUE(c.useFogAnimation);  // 0.75 is above the half-way mark
    EXPECT_FLOAT_EQ(c.fogWaveSpeedX, 0.25f);
    EXPECT_FLOAT_EQ(c.fogWaveSpeedZ, 0.5f);
    EXPECT_FLOAT_EQ(c.fogWaveAmplitudeX, 1.25f);
    EXPECT_FLOAT_EQ(c.fogWaveAmplitudeZ, 1.75f);
    EXPECT_FLOAT_EQ(c.fogWaveFreqX, 3);
    EXPECT_FLOAT_EQ(c.fogWaveFreqZ, 6);

    frame();
    // Every property is overridden, and with the material's own value (the switch as 1.0).
    const MeshRenderer& r = rockMesh();
    const Material& m = *r.sharedMaterial();
    // Walks all the properties so that one left out of the write is caught by name. Colours and
    // floats are compared through their own getters.
    for (const char* name : kPropertyOrder) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(r.overrides().hasProperty(name));
        // The material holds 0.75 here, but the controller keeps a bool and writes it back as 1.0,
        // so this property cannot be compared with the material. Wrapping the literal in
        // std::string compares the text rather than the pointers.
        if (name == std::string("_ANIMATION")) {
            EXPECT_FLOAT_EQ(r.effectiveFloat(name), 1.0f);
        } else if (m.find(PropertyNames::id(name))->isColor) {
            EXPECT_EQ(r.effectiveColor(name), m.getColor(name));
        } else {
            EXPECT_FLOAT_EQ(r.effectiveFloat(name), m.getFloat(name));
        }
    }
}

// The first frame pins the order of the writes. The second changes fields on the controller and
// expects them on the mesh one frame later, with false written as 0.0 and true as 1.0.
TEST_F(FogTest, EveryFrameWritesTheNineteenPropertiesInTableOrderWithSwitchesAsFloats) {
    ObjectFogController& c = rock();
    frame();
    EXPECT_EQ(overrideNames(rockMesh()),
              std::vector<std::string>(std::begin(kPropertyOrder), std::end(kPropertyOrder)));
    c.fogSimulationSpace = FogSpace::Local;
    c.combineWithStandardFog = false;
    c.overrideStandardFogColor = true;
    c.fogColor = {0, 1, 0, 1};
    c.fogWaveFreqZ = 9;
    frame();
    const MeshRenderer& r = rockMesh();
    EXPECT_EQ(r.effectiveFloat("_FogRelativeWorldOrLocal"), 0.0f);
    EXPECT_EQ(r.effectiveFloat("_STANDARD_FOG"), 0.0f);
    EXPECT_EQ(r.effectiveFloat("_OVERRIDE_FOG_COLOR"), 1.0f);
    EXPECT_EQ(r.effectiveColor("_FogColor"), (Color{0, 1, 0, 1}));
    EXPECT_EQ(r.effectiveFloat("_FogWaveFreqZ"), 9.0f);
    // The shared material itself is never touched.
    EXPECT_EQ(r.sharedMaterial()->getColor("_FogColor"), (Color{0.9f, 0.8f, 0.7f, 0.6f}));
}

TEST_F(FogTest, DisablingRemovesEveryOverrideIncludingOnesPlacedByOthers) {
    // This block is placed before the controller's first write in the frame, so _Glow surviving
    // that frame shows that the controller adds to existing overrides instead of replacing them.
    MaterialPropertyBlock foreign;
    foreign.setFloat("_Glow", 3);
    rockMesh().setPropertyBlock(foreign);
    frame();
    EXPECT_TRUE(rockMesh().overrides().hasProperty("_Glow"));  // kept while the controller runs
    // Clearing happens inside the disable call, so it is checked before a frame runs. The frame
    // after it confirms that a disabled controller does not write its values again.
    rock().setEnabled(false);
    EXPECT_FALSE(rockMesh().hasOverrides());
    frame();
    EXPECT_FALSE(rockMesh().hasOverrides());
}

// Values between 0 and 1 go to the nearer side, so 0.7 becomes World and 0.3 Local. A value of 2
// lies outside the range and also becomes World. All three are reported; exact 0 and 1 are not.
TEST_F(FogTest, AFogSpaceOtherThanZeroOrOneIsReportedAndTheNearerTaken) {
    struct Case {
        float stored;
        FogSpace expected;
        bool reported;
    };
    const Case cases[] = {{0, FogSpace::Local, false},
                          {1, FogSpace::World, false},
                          {0.7f, FogSpace::World, true},
                          {0.3f, FogSpace::Local, true},
                          {2, FogSpace::World, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // Clearing the log for each case keeps an earlier case's error out of this count.
        Log::clear();
        rockMesh().sharedMaterial()->setFloat("_FogRelativeWorldOrLocal", c.stored);
        // The material is read when the controller is enabled, so it has to be switched off and on
        // to pick up the new stored value.
        rock().setEnabled(false);
        rock().setEnabled(true);
        EXPECT_EQ(rock().fogSimulationSpace, c.expected);
        EXPECT_EQ(Log::errorCount(), c.reported ? 1u : 0u) << errorLines();
        if (c.reported) {
            EXPECT_TRUE(Log::containsError("Rock"));
        }
    }
}

// Global is still inactive, so Hill's request finds no controller. Its own height of 7 must reach
// the mesh, otherwise the object would be left without fog values.
TEST_F(FogTest, WithoutAGlobalControllerAnObjectThatAsksForOneDrivesItself) {
    hill().fogMaximalHeight = 7;
    frame();
    EXPECT_FALSE(GlobalObjectFogController::Exists());
    EXPECT_FLOAT_EQ(hillMesh().effectiveFloat("_FogMax"), 7);
}

TEST_F(FogTest, TheGlobalControllerDrivesOnlyTheObjectsThatAskAndKeepsTheCameraBackground) {
    // Activating the object is enough for Exists to report the controller; no frame has to run
    // first.
    global().setActive(true);
    ASSERT_TRUE(GlobalObjectFogController::Exists());
    // The 99 is a marker: it would appear in _FogMin if Hill still wrote its own values, where -8
    // is the global controller's setting.
    hill().fogMinimalHeight = 99;  // ignored while the global one drives it
    frame();
    EXPECT_FLOAT_EQ(hillMesh().effectiveFloat("_FogMin"), -8);
    EXPECT_EQ(hillMesh().effectiveColor("_FogColor"), (Color{0.1f, 0.2f, 0.3f, 1}));
    EXPECT_EQ(hillMesh().effectiveFloat("_ANIMATION"), 1.0f);
    EXPECT_EQ(hillMesh().effectiveColor("_Color"), (Color{1, 0, 0, 1}));  // the global default
    EXPECT_EQ(overrideNames(hillMesh()),
              std::vector<std::string>(std::begin(kPropertyOrder), std::end(kPropertyOrder)));
    // The rock does not ask: it keeps its own values.
    EXPECT_FLOAT_EQ(rockMesh().effectiveFloat("_FogMin"), -3);
    // The camera is switched to a solid background in the fog colour, so distant fog and the empty
    // background match.
    EXPECT_EQ(camera().clearFlags, ClearFlags::SolidColor);
    EXPECT_EQ(camera().clearColor, (Color{0.1f, 0.2f, 0.3f, 1}));
    // A colour changed at run time must reach the camera on the next frame, which shows that the
    // background is refreshed and not just set once at activation.
    globalFog().fogColor = {1, 1, 0, 1};
    frame();
    EXPECT_EQ(camera().clearColor, (Color{1, 1, 0, 1}));
}

struct SwitchOffCase {
    const char* name;
    // A plain function pointer is enough because the lambdas in the cases capture nothing.
    void (*switchOff)(GameObject&);
};

class FogSwitchOffTest : public FogTest, public ::testing::WithParamInterface<SwitchOffCase> {};

// Disabling the behaviour and hiding its object must have the same effect. Hill's own 99 is set
// while the global controller drives it and must be intact when control returns.
TEST_P(FogSwitchOffTest, SwitchingTheGlobalControllerOffHandsTheObjectsBack) {
    const SwitchOffCase& c = GetParam();
    global().setActive(true);
    hill().fogMinimalHeight = 99;
    frame();
    EXPECT_FLOAT_EQ(hillMesh().effectiveFloat("_FogMin"), -8);
    c.switchOff(global());
    // Both checks come before the next frame: the controller must unregister and empty its list at
    // once, so that the objects write their own values in the very next frame.
    EXPECT_FALSE(GlobalObjectFogController::Exists());
    EXPECT_TRUE(globalFog().controllers.empty());
    frame();
    EXPECT_FLOAT_EQ(hillMesh().effectiveFloat("_FogMin"), 99);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, FogSwitchOffTest,
    ::testing::Values(SwitchOffCase{"behaviour disabled",
                                    [](GameObject& g) {
                                        g.getComponent<GlobalObjectFogController>()->setEnabled(false);
                                    }},
                      SwitchOffCase{"object hidden", [](GameObject& g) { g.setActive(false); }}),
    CaseName());

TEST_F(FogTest, ObjectsEnabledAfterTheGlobalControllerAreListedOnce) {
    global().setActive(true);
    // Disabling Hill takes it off the list, leaving one entry. Rock is listed although it does not
    // ask to be driven, so the list's size is not the number of driven objects.
    hill().setEnabled(false);
    EXPECT_EQ(globalFog().controllers.size(), 1u);  // the rock
    // Switching on, off and on again would leave a duplicate entry if enabling added without a
    // matching removal. The expected two are Rock and Hill.
    hill().setEnabled(true);
    hill().setEnabled(false);
    hill().setEnabled(true);
    EXPECT_EQ(globalFog().controllers.size(), 2u);
    frame();
    EXPECT_FLOAT_EQ(hillMesh().effectiveFloat("_FogMin"), -8);
}

// The first controller keeps the role. The newcomer carries 55 as a marker, which must not reach
// Hill's mesh in the frame where it is removed or in the one after.
TEST_F(FogTest, ASecondGlobalControllerRemovesItself) {
    global().setActive(true);
    GameObject* second = GameObject::create("Global2");
    auto* extra = second->addComponent<GlobalObjectFogController>();
    extra->fogMinimalHeight = 55;
    frame();
    // The component is gone after one frame, but its object remains. The pointer extra must not be
    // used from here on.
    EXPECT_EQ(second->getComponent<GlobalObjectFogController>(), nullptr);
    EXPECT_EQ(GlobalObjectFogController::instance.get(), &globalFog());
    EXPECT_FLOAT_EQ(hillMesh().effectiveFloat("_FogMin"), -8);
    // A further frame checks that the removal did not disturb the first controller's hold on its
    // objects.
    frame();
    EXPECT_FLOAT_EQ(hillMesh().effectiveFloat("_FogMin"), -8);
}

TEST_F(FogTest, WithoutACameraTheGlobalControllerSaysSoAndStillDrives) {
    Runtime::destroy(object("Main Camera"));
    // This frame lets the destruction finish before the global controller is activated, so its
    // camera search finds nothing.
    frame();
    global().setActive(true);
    // The error is logged on activation, before a frame runs. Losing the background must not stop
    // the fog from being written to Hill.
    EXPECT_EQ(Log::errorCount(), 1u);
    EXPECT_TRUE(Log::containsError("Can't find camera!"));
    frame();
    EXPECT_FLOAT_EQ(hillMesh().effectiveFloat("_FogMin"), -8);
}

// Without a MeshRenderer there is no material to copy and no mesh to override, so enabling and
// updating must pass without an error.
TEST_F(FogTest, AnObjectControllerWithoutARendererDoesNothing) {
    GameObject* bare = GameObject::create("Bare");
    bare->addComponent<ObjectFogController>();
    frames(2);
    EXPECT_EQ(Log::errorCount(), 0u) << errorLines();
    // Hiding the object runs the disabling path too, which has to cope with the absent renderer
    // when it clears overrides.
    bare->setActive(false);
    frame();
}

}  // namespace
}  // namespace sky::test
