#include "tests/engine/render/RenderFixture.h"

namespace sky {
namespace {

// Draws a dial and, turned about the dial's centre, a needle pointing right from it, like a speed
// gauge; the turn is left in place, as such gauges do.
class GaugeProbe : public Behaviour {
  public:
    float angle = 0;
    int passes = 0;
    void onGui(Gui& gui) override {
        ++passes;
        const float w = gui.screenWidth(), h = gui.screenHeight();
        const Rect dial{0.45f * w, 0.75f * h, 0.15f * w, 0.15f * w};
        gui.drawTexture(dial, "dial");
        const Vec2 pivot = dial.center();
        gui.rotateAroundPivot(angle, pivot);
        gui.drawTexture({pivot.x, pivot.y - 4, 0.06f * w, 8}, "needle");
        gui.label({10, 10, 200, 30}, "42.000", {1, 1, 0, 1}, 18);
    }
};

class GuiTest : public RenderTest {
  protected:
    void SetUp() override {
        RenderTest::SetUp();
        TypeRegistry::add<GaugeProbe>("GaugeProbe");
        gui.install();
        probe = GameObject::create("Speedo")->addComponent<GaugeProbe>();
    }
    void TearDown() override {
        gui.uninstall();
        RenderTest::TearDown();
    }
    RecordingGui gui{1000, 600};
    GaugeProbe* probe = nullptr;
};

void expectNear(const Vec2& got, const Vec2& want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
}

class NeedleTest : public GuiTest, public ::testing::WithParamInterface<float> {};

TEST_P(NeedleTest, RecordsTheNeedleTurnedAboutTheDialCentre) {
    const float angle = GetParam();
    probe->angle = angle;
    frames(1);
    ASSERT_EQ(gui.commands().size(), 3u);
    const GuiCommand* dial = gui.findTexture("dial");
    const GuiCommand* needle = gui.findTexture("needle");
    ASSERT_TRUE(dial && needle);
    EXPECT_EQ(dial, &gui.commands()[0]);
    EXPECT_EQ(dial->rect, (Rect{450, 450, 150, 150}));
    EXPECT_NEAR(dial->rotationDegrees(), 0, 1e-4f);

    const Vec2 pivot(525, 525);
    EXPECT_NEAR(needle->rotationDegrees(), wrap180(angle), 1e-3f);
    // The needle's root stays on the pivot; its tip swings clockwise on screen (y down).
    expectNear(needle->toScreen({525, 525}), pivot, "root");
    const float a = glm::radians(angle);
    expectNear(needle->toScreen({585, 525}), pivot + 60.0f * Vec2(std::cos(a), std::sin(a)), "tip");
}

INSTANTIATE_TEST_SUITE_P(Angles, NeedleTest, ::testing::Values(0.0f, 90.0f, -45.0f, 180.0f, 30.0f, 400.0f));

TEST_F(GuiTest, EachFrameStartsWithNoCommandsAndNoTurn) {
    probe->angle = 30;
    frames(3);
    EXPECT_EQ(gui.commands().size(), 3u);
    EXPECT_EQ(probe->passes, 3);
    // Last frame's turn did not carry over into this frame's dial or needle.
    EXPECT_NEAR(gui.findTexture("dial")->rotationDegrees(), 0, 1e-4f);
    EXPECT_NEAR(gui.findTexture("needle")->rotationDegrees(), 30, 1e-3f);
    const GuiCommand* label = gui.findLabel("42.000");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->fontSize, 18);
    EXPECT_EQ(label->color, (Color{1, 1, 0, 1}));
    // The label came after the turn, so it is turned too.
    EXPECT_NEAR(label->rotationDegrees(), 30, 1e-3f);
}

TEST_F(GuiTest, ScopedAndOneOffTurnsLeaveTheTransformAsItWas) {
    gui.beginFrame();
    gui.drawTextureWithRotation({0, 0, 10, 10}, "arrow", 90, {5, 5});
    EXPECT_EQ(gui.matrix(), glm::mat3(1.0f));
    {
        Gui::ScopedMatrix keep(gui);
        gui.rotateAroundPivot(30, {100, 100});
        gui.rotateAroundPivot(60, {100, 100});
        gui.drawTexture({100, 100, 50, 2}, "hand");
    }
    EXPECT_EQ(gui.matrix(), glm::mat3(1.0f));
    ASSERT_EQ(gui.commands().size(), 2u);
    EXPECT_NEAR(gui.commands()[0].rotationDegrees(), 90, 1e-3f);
    expectNear(gui.commands()[0].toScreen({10, 5}), {5, 10}, "arrow tip");
    // Turns about one pivot add up.
    EXPECT_NEAR(gui.commands()[1].rotationDegrees(), 90, 1e-3f);
    expectNear(gui.commands()[1].toScreen({150, 100}), {100, 150}, "hand tip");

    // Turns about different pivots compose in order: the later one turns the earlier result.
    gui.beginFrame();
    gui.rotateAroundPivot(90, {0, 0});
    gui.rotateAroundPivot(90, {10, 0});
    gui.drawTexture({0, 0, 1, 1}, "dot");
    // (1, 0) → (0, 1) about the origin, then about (10, 0) → (9, −10).
    expectNear(gui.commands()[0].toScreen({1, 0}), {9, -10}, "dot");
}

TEST_F(GuiTest, NoPainterNoPass) {
    gui.uninstall();
    frames(2);
    EXPECT_EQ(probe->passes, 0);
    gui.install();
    frames(1);
    EXPECT_EQ(probe->passes, 1);
}

}  // namespace
}  // namespace sky
