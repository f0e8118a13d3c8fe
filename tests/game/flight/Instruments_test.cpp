// The heads-up instruments on a small HUD: the fuel counter panel with its count label (hidden until
// the level manager would show it), the speed label, the throttle slider and a fuel gauge image, and
// an aircraft body carrying the dial and the picture gauge. The dial is drawn through the recording
// painter on a 1280 × 720 screen: face at (576, 540), 192 pixels square, pivot at (672, 636).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/physics/Physics.h"
#include "engine/render/Render.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypes.h"
#include "game/flight/FuelHandling.h"
#include "game/flight/Fuel_count_down.h"
#include "game/flight/speedometer.h"
#include "tests/support/CaseNames.h"

namespace sky::test {
namespace {

constexpr float kFrameDt = 0.02f;

/// Draws one picture after the dial, to show the dial's turn does not leak.
class LaterDrawing : public Behaviour {
  public:
    void onGui(Gui& gui) override { gui.drawTexture({10, 10, 20, 20}, "later.png"); }
};

class InstrumentsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::setPrinting(false);
        Log::clear();
        Runtime::startApplication();
        registerPhysicsTypes();
        registerRenderTypes();
        registerUiTypes();
        Fuel_count_down::registerType();
        speedometer::registerType();
        FuelHandling::registerType();
        TypeRegistry::add<LaterDrawing>("LaterDrawing");
        gui.install();
        std::string error;
        const auto file =
            std::filesystem::path(SKYROUTE_SOURCE_DIR) / "tests/fixtures/flight/instruments_hud.json";
        ASSERT_TRUE(SceneLoader::loadFile(file, error)) << error;
        aircraft = GameObject::find("Aircraft");
        panel = &GameObject::find("HUD")->transform().find("FuelCounter")->gameObject();
    }
    void TearDown() override {
        gui.uninstall();
        Runtime::startApplication();
    }

    void restart() {
        TearDown();
        SetUp();
    }
    const std::string& countText() const {
        return panel->transform().find("Count")->gameObject().getComponent<Text>()->text;
    }
    const std::string& speedText() const {
        return GameObject::find("SpeedLabel")->getComponent<Text>()->text;
    }

    RecordingGui gui{1280, 720};
    GameObject* aircraft = nullptr;
    GameObject* panel = nullptr;
};

TEST_F(InstrumentsTest, FuelCountShowsThreeTwoOneAndHidesAfterTwoSeconds) {
    for (int i = 0; i < 40; ++i) Runtime::frame(kFrameDt);  // the panel comes up well into the level
    panel->setActive(true);

    struct Seen {
        std::string text;
        bool shown;
    };
    std::vector<Seen> seen;  // after each frame since the panel came up
    for (int i = 0; i < 110; ++i) {
        Runtime::frame(kFrameDt);
        seen.push_back({countText(), panel->activeSelf()});
    }
    const struct {
        int frames;  // of 0.02 s since the panel came up
        const char* text;
        bool shown;
    } expected[] = {
        {1, "3", true},  {15, "3", true}, {24, "3", true}, {26, "2", true},   {50, "2", true},
        {74, "2", true}, {76, "1", true}, {99, "1", true}, {101, "1", false}, {110, "1", false},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.frames);
        EXPECT_EQ(seen[std::size_t(e.frames - 1)].text, e.text);
        EXPECT_EQ(seen[std::size_t(e.frames - 1)].shown, e.shown);
    }

    // Shown again later, the count starts over at 3.
    for (int i = 0; i < 30; ++i) Runtime::frame(kFrameDt);
    panel->setActive(true);
    for (int i = 0; i < 20; ++i) Runtime::frame(kFrameDt);
    EXPECT_EQ(countText(), "3");
    EXPECT_TRUE(panel->activeSelf());
}

struct SpeedCase {
    const char* name;
    Vec3 velocity;
    float dt;
    const char* text;
    float needle;  // degrees; the dial runs from −120 at rest to 120 at speedMov 14.4
};

class SpeedReadOutTest : public InstrumentsTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(SpeedReadOutTest, SpeedReadOutAndNeedleFollowTheBodyAndTheFrameRate) {
    const SpeedCase& c = GetParam();
    aircraft->getComponent<Rigidbody>()->setVelocity(c.velocity);
    for (int i = 0; i < 3; ++i) Runtime::frame(c.dt);
    EXPECT_EQ(speedText(), c.text);

    const GuiCommand* needle = gui.findTexture("hud/needle.png");
    ASSERT_NE(needle, nullptr);
    EXPECT_NEAR(needle->rotationDegrees(), c.needle, 0.01f);
    const Vec2 pivot = needle->toScreen({672, 636});
    EXPECT_NEAR(pivot.x, 672, 0.01f) << "turned about the dial's centre";
    EXPECT_NEAR(pivot.y, 636, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Speeds, SpeedReadOutTest,
                         ::testing::Values(SpeedCase{"at rest", {0, 0, 0}, 0.02f, "0.000", -120},
                                           SpeedCase{"slow diagonal", {1.5f, 0, 2}, 0.02f, "1.800", -60},
                                           SpeedCase{"mid dial", {0, 0, 5}, 0.02f, "3.600", 0},
                                           SpeedCase{
                                               "falling at 60 fps", {0, -5, 0}, 1 / 60.0f, "3.000", -20},
                                           SpeedCase{"full dial", {0, 0, 20}, 0.02f, "14.400", 120},
                                           SpeedCase{"past the dial", {0, 0, 40}, 0.02f, "28.800", 120}),
                         CaseName());

TEST_F(InstrumentsTest, DialAndNeedleRectanglesComeFromTheScreenAndThePicture) {
    GameObject::create("Later")->addComponent<LaterDrawing>();
    Runtime::frame(kFrameDt);

    const GuiCommand* dial = gui.findTexture("hud/dial.png");
    ASSERT_NE(dial, nullptr);
    EXPECT_EQ(dial->rect, (Rect{576, 540, 192, 192}));
    EXPECT_NEAR(dial->rotationDegrees(), 0, 1e-4f);

    const GuiCommand* needle = gui.findTexture("hud/needle.png");
    ASSERT_NE(needle, nullptr);
    // 33 pixels high: lifted by 16 whole pixels, drawn 16.5 high, 6 % of the screen long.
    EXPECT_FLOAT_EQ(needle->rect.x, 672);
    EXPECT_FLOAT_EQ(needle->rect.y, 620);
    EXPECT_FLOAT_EQ(needle->rect.width, 76.8f);
    EXPECT_FLOAT_EQ(needle->rect.height, 16.5f);
    const Vec2 tip = needle->toScreen({672 + 76.8f, 636});
    EXPECT_NEAR(tip.x, 672 - 76.8f * 0.5f, 0.01f) << "at rest the needle points at −120°";
    EXPECT_NEAR(tip.y, 636 - 76.8f * std::sqrt(3.0f) / 2, 0.01f);

    const GuiCommand* later = gui.findTexture("later.png");
    ASSERT_NE(later, nullptr);
    EXPECT_NEAR(later->rotationDegrees(), 0, 1e-4f) << "the dial's turn ends with the dial";
    EXPECT_EQ(later->toScreen({10, 10}), Vec2(10, 10));
}

TEST_F(InstrumentsTest, SpeedometerSeesOnlyTheBodysOwnVelocity) {
    // Flown by its transform, as the controller's forward steps do: the dial stays at rest.
    for (int i = 0; i < 10; ++i) {
        aircraft->transform().translate({0, 0, 2});
        Runtime::frame(kFrameDt);
    }
    EXPECT_EQ(speedText(), "0.000");
    EXPECT_NEAR(gui.findTexture("hud/needle.png")->rotationDegrees(), -120, 0.01f);
}

TEST_F(InstrumentsTest, DialWithoutTopSpeedOrBodyRestsAtItsStopAngle) {
    GameObject* bare = GameObject::create("BareDial");
    auto* dial = bare->addComponent<speedometer>();
    dial->needleTex = {"bare_needle.png", 64, 8};
    dial->stopAngle = -30;
    dial->topSpeedAngle = 90;
    dial->speedText = GameObject::find("SpeedLabel");
    Runtime::frame(kFrameDt);
    EXPECT_EQ(speedText(), "0.000");
    const GuiCommand* needle = gui.findTexture("bare_needle.png");
    ASSERT_NE(needle, nullptr);
    EXPECT_FALSE(std::isnan(needle->matrix[0][0]));
    EXPECT_NEAR(needle->rotationDegrees(), -30, 0.01f);
}

TEST_F(InstrumentsTest, PictureGaugeStepsThroughASuppliedListAndStopsAtItsEnd) {
    auto* gauge = aircraft->getComponent<FuelHandling>();
    auto* image = GameObject::find("FuelGauge")->getComponent<Image>();
    Runtime::frame(kFrameDt);
    EXPECT_EQ(gauge->image.get(), GameObject::find("throtle Slider")->getComponent<Slider>());
    EXPECT_EQ(image->sprite, "hud/fuel_start.png") << "nothing supplied, nothing shown";
    FuelHandling::Change();  // nothing supplied yet: no picture to step to
    EXPECT_EQ(image->sprite, "hud/fuel_start.png");

    // A gauge that supplies its pictures before the level starts.
    restart();
    FuelHandling::sprites = {"fuel/full.png", "fuel/half.png", "fuel/empty.png"};
    FuelHandling::itself = GameObject::find("FuelGauge")->getComponent<Image>();
    FuelHandling::sp = 2;
    Runtime::frame(kFrameDt);
    EXPECT_EQ(FuelHandling::sp, 0);
    EXPECT_EQ(FuelHandling::itself->sprite, "fuel/full.png");
    const char* steps[] = {"fuel/half.png", "fuel/empty.png", "fuel/empty.png"};
    for (const char* expected : steps) {
        FuelHandling::Change();
        EXPECT_EQ(FuelHandling::itself->sprite, expected);
    }
    EXPECT_EQ(FuelHandling::sp, 3);
}

}  // namespace
}  // namespace sky::test
