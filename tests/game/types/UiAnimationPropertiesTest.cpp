// Clips that animate UI widgets: panels moved by anchored position, faces tinted and faded, a bar
// filled by a slider's value.
#include <gtest/gtest.h>

#include "engine/anim/Anim.h"
#include "engine/core/Core.h"
#include "engine/ui/Ui.h"
#include "game/GameTypes.h"

namespace sky::test {
namespace {

// Plays short JSON clips on a panel with two children and reads the animated values back from the
// widgets. SetUp builds the objects, play() parses the tracks and starts the clip on the panel,
// and run() steps the engine's frames until the wanted time. A track finds its object by a path
// relative to the panel, then the widget by its property.
class UiAnimationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::setPrinting(false);
        Runtime::startApplication();
        registerAnimTypes();
        registerUiTypes();
        registerGameTypes();
        // Cleared after the registrations, so errorCount() covers only what comes later.
        Log::clear();
        panel = GameObject::create("Panel");
        panel->addComponent<RectTransform>();
        face = GameObject::create("Face");
        face->transform().setParent(&panel->transform(), false);
        face->addComponent<RectTransform>();
        image = face->addComponent<Image>();
        // Face carries two graphics, so that one color track can be seen to reach both.
        label = face->addComponent<Text>();
        bar = GameObject::create("Bar");
        bar->transform().setParent(&panel->transform(), false);
        bar->addComponent<RectTransform>();
        slider = bar->addComponent<Slider>();
        slider->onValueChanged.push_back({});  // a binding that must not run: it has no target
    }
    void TearDown() override { Runtime::startApplication(); }

    // `tracks` is the inside of the JSON array, without its brackets. The clip lasts one second,
    // so a key's time is also its fraction of the clip.
    Animation* play(const std::string& tracks) {
        AnimationClip clip;
        const std::string err =
            parseClip(Json::parse(R"({"name": "Show", "length": 1, "tracks": [)" + tracks + "]}"), clip);
        EXPECT_EQ(err, "");
        auto* a = panel->addComponent<Animation>();
        a->setClips({clip});
        a->play("Show");
        return a;
    }
    static void run(float seconds) {
        // 1/64 is exact in binary, so the steps add up without rounding error: 0.5 s is 32 frames.
        // Adding 0.5f rounds the count to the nearest whole frame.
        for (int i = 0; i < int(seconds * 64 + 0.5f); ++i) Runtime::frame(1.0f / 64);
    }

    GameObject *panel = nullptr, *face = nullptr, *bar = nullptr;
    Image* image = nullptr;
    Text* label = nullptr;
    Slider* slider = nullptr;
};

TEST_F(UiAnimationTest, TracksReachTheWidgetsOfTheirObjects) {
    play(R"({"property": "anchoredPosition", "keys": [[0, [0, -400]], [1, [0, 0]]]},
            {"path": "Face", "property": "color", "keys": [[0, [1, 0, 0, 1]], [1, [0, 0, 1, 1]]]},
            {"path": "Bar", "property": "sliderValue", "keys": [[0, 0], [1, 1]]})");
    run(0.5f);
    // A track without a path moves the panel itself; halfway from -400 to 0 is -200.
    EXPECT_NEAR(panel->getComponent<RectTransform>()->anchoredPosition.y, -200, 1e-3f);
    EXPECT_NEAR(image->color.r, 0.5f, 1e-4f);
    EXPECT_NEAR(label->color.b, 0.5f, 1e-4f) << "every graphic of the object is tinted";
    EXPECT_NEAR(slider->value(), 0.5f, 1e-4f);
    EXPECT_EQ(Log::errorCount(), 0u) << "the slider's bindings do not run for an animated value";
}

TEST_F(UiAnimationTest, AlphaKeepsTheColourAndAnObjectWithoutTheWidgetIsLeftAlone) {
    image->color = {0.2f, 0.4f, 0.6f, 1};
    play(R"({"path": "Face", "property": "alpha", "keys": [[0, 1], [1, 0]]},
            {"path": "Face", "property": "sliderValue", "keys": [[0, 0], [1, 1]]},
            {"path": "Bar", "property": "color", "keys": [[0, [1, 1, 1, 1]], [1, [0, 0, 0, 0]]]})");
    run(1.0f);
    // Only the fourth part changes, so the other three can be compared exactly.
    EXPECT_EQ(image->color, (Color{0.2f, 0.4f, 0.6f, 0}));
    // The sliderValue track names Face, which has no slider. Had it strayed to Bar, this would
    // read 1.
    EXPECT_NEAR(slider->value(), 0, 1e-6f);
    EXPECT_EQ(Log::errorCount(), 0u);
}

TEST_F(UiAnimationTest, AKeyWithTheWrongNumberOfValuesIsRefusedWhenTheClipIsRead) {
    AnimationClip clip;
    const std::string err = parseClip(Json::parse(R"({"name": "Bad", "length": 1, "tracks": [
            {"path": "Face", "property": "color", "keys": [[0, [1, 0, 0]]]}]})"),
                                      clip);
    // A color key needs four values and this one has three. parseClip reports that in its returned
    // text, which is empty on success.
    EXPECT_NE(err.find("color"), std::string::npos) << err;
}

}  // namespace
}  // namespace sky::test
