// The ground probe over a small world: land tagged "Environment" (x −50 … 0, top at y 0), an untagged
// hangar on it (top at y 3), the sea tagged "Water" (x 0 … 50, top at y 0) and nothing beyond.
// The emitter rides 1 unit above the probe, so distances read 1 more than the probe's height.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Core.h"
#include "engine/physics/Physics.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/SceneLoader.h"
#include "game/flight/rayCast.h"
#include "game/mission/GameManager_AP.h"
#include "game/state/SharedStateTypes.h"
#include "tests/support/CaseNames.h"

namespace sky::test {
namespace {

constexpr float kProbeDt = 0.02f;

class ProbeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::setPrinting(false);
        Log::clear();
        Runtime::startApplication();
        registerPhysicsTypes();
        registerSharedStateTypes();
        rayCast::registerType();
        std::string error;
        const auto file =
            std::filesystem::path(SKYROUTE_SOURCE_DIR) / "tests/fixtures/flight/probe_world.json";
        ASSERT_TRUE(SceneLoader::loadFile(file, error)) << error;
        aircraft = GameObject::find("Aircraft");
        ASSERT_NE(aircraft, nullptr);
        probe = aircraft->getComponentInChildren<rayCast>();
        ASSERT_NE(probe, nullptr);
    }
    void TearDown() override { Runtime::startApplication(); }

    static void run(float seconds) {
        for (int i = 0, n = int(seconds / kProbeDt + 0.5f); i < n; ++i) Runtime::frame(kProbeDt);
    }
    void placeAt(float x, float y) { aircraft->transform().setPosition({x, y, 0}); }
    /// Runs to just after the next probe. Probes fall due every half second from the first frame,
    /// where the probe starts; the extra frames keep float sums of the step clear of the due time.
    static void untilNextProbe() { run(0.5f + 2 * kProbeDt); }

    GameObject* aircraft = nullptr;
    rayCast* probe = nullptr;
};

struct GroundCase {
    const char* name;
    float x, y;
    bool water;
    float distance;  // from the emitter; -1: left as it was (0)
    bool landClose;
};

class GroundProbeTest : public ProbeTest, public ::testing::WithParamInterface<GroundCase> {};

TEST_P(GroundProbeTest, TellsWaterFromLandAndMeasuresFromTheEmitter) {
    const GroundCase& c = GetParam();
    placeAt(c.x, c.y);
    untilNextProbe();
    EXPECT_EQ(rayCast::isWater, c.water);
    EXPECT_NEAR(probe->distance, c.distance < 0 ? 0 : c.distance, 1e-3f);
    EXPECT_EQ(rayCast::isLandDistance, c.landClose);
    EXPECT_NEAR(probe->myPos.y, c.y + 1, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Grounds, GroundProbeTest,
                         ::testing::Values(GroundCase{"high over land", -10, 6, false, 7, false},
                                           GroundCase{"low over land", -10, 1, false, 2, true},
                                           GroundCase{"just above the limit", -10, 1.5f, false, 2.5f, false},
                                           GroundCase{"over the untagged hangar", -40, 4, false, 2, true},
                                           GroundCase{"low over the sea", 10, 1, true, -1, false}),
                         CaseName());

TEST_F(ProbeTest, ProbesTwiceASecondStartingHalfASecondIn) {
    placeAt(10, 6);  // over the sea from the first frame
    run(0.46f);
    EXPECT_FALSE(rayCast::isWater) << "no probe before 0.5 s";
    run(0.08f);
    EXPECT_TRUE(rayCast::isWater);

    placeAt(-10, 1);  // back over land, low
    Runtime::frame(kProbeDt);
    EXPECT_TRUE(rayCast::isWater) << "the answer waits for the next probe";
    run(0.48f);
    EXPECT_FALSE(rayCast::isWater);
    EXPECT_TRUE(rayCast::isLandDistance);
}

TEST_F(ProbeTest, KeepsTheLastAnswerOverTheEdgeOfTheWorld) {
    placeAt(10, 6);
    untilNextProbe();
    ASSERT_TRUE(rayCast::isWater);
    placeAt(80, 6);
    run(1.5f);
    EXPECT_TRUE(rayCast::isWater);

    placeAt(-10, 1);
    untilNextProbe();
    ASSERT_FALSE(rayCast::isWater);
    placeAt(-80, 40);
    run(1.5f);
    EXPECT_FALSE(rayCast::isWater);
    EXPECT_TRUE(rayCast::isLandDistance) << "the last land distance stands";
    EXPECT_NEAR(probe->distance, 2, 1e-3f);
}

TEST_F(ProbeTest, CastsAlongTheProbesOwnDownAxis) {
    // Land straight below, the sea's walls on both sides: only a ray turned sideways finds water.
    for (float x : {-14.0f, -6.0f}) {
        GameObject* wall = GameObject::create("SeaWall");
        wall->setTag("Water");
        wall->transform().setPosition({x, 6, 0});
        wall->addComponent<BoxCollider>()->size = {1, 20, 20};
    }
    placeAt(-10, 6);
    untilNextProbe();
    ASSERT_FALSE(rayCast::isWater);
    aircraft->transform().setEulerAngles({0, 0, 90});  // on its side
    untilNextProbe();
    EXPECT_TRUE(rayCast::isWater);
}

TEST_F(ProbeTest, DoesNothingOnceTheLevelHasFailed) {
    GameManager_AP::isFailed = true;
    placeAt(10, 1);
    run(1.2f);
    EXPECT_FALSE(rayCast::isWater);
    EXPECT_EQ(probe->myPos, Vec3(0, 0, 0)) << "the emitter is not even read";
}

TEST_F(ProbeTest, StartClearsAStaleWaterFlag) {
    rayCast::isWater = true;  // left by an earlier level
    placeAt(80, 6);           // nothing below: no probe can set it again
    Runtime::frame(kProbeDt);
    EXPECT_FALSE(rayCast::isWater);
}

TEST_F(ProbeTest, WithoutAnEmitterMeasuresFromTheLastKnownPointAndSaysSoOnce) {
    GameObject::find("Emitter")->setTag("Untagged");
    probe->myPos = {-10, 9, 0};
    placeAt(-10, 1);
    run(1.5f);
    EXPECT_FALSE(rayCast::isWater);
    EXPECT_NEAR(probe->distance, 9, 1e-3f);
    int errors = 0;
    for (const LogLine& line : Log::lines())
        if (line.channel == LogChannel::Error && line.text.find("rayEm") != std::string::npos) ++errors;
    EXPECT_EQ(errors, 1);
}

}  // namespace
}  // namespace sky::test
