// What the shipped flight HUD puts on the screen during a flight of mission 1, read from the draw
// list the window paints: the fuel gauge after its first step, the route arrow and altitude, and the
// attitude dial's picture cut to the dial while the aircraft banks.
#include <cmath>

#include "app/ObjectLookup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawList.h"
#include "game/mission/GameManager_AP.h"
#include "tests/app/AppTest.h"

namespace sky {
namespace {

constexpr float kDt = 1 / 60.0f;

class ShippedHudDrawTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::setPrinting(false);
        Log::clear();
        options.content = std::filesystem::path(SKYROUTE_SOURCE_DIR) / "content";
        options.prefs = testFolder() / "prefs.json";
        std::string error;
        ASSERT_TRUE(startApp(options, input, error)) << error;
        Prefs::setInt("ModeSelection", 2);
        Prefs::setInt("NewLevels", 1);
        ASSERT_TRUE(loadFirstScene("Levl1_Final", error)) << error;
    }
    void TearDown() override { Runtime::startApplication(); }

    void runFor(float seconds) {
        for (int i = 0; i < int(seconds / kDt + 0.5f); ++i) Runtime::frame(kDt);
    }
    static GameObject& at(const std::string& path) {
        ObjectLookup found = findObject(path);
        if (!found.object) throw std::runtime_error(found.error);
        return *found.object;
    }
    static UiRect screenRect(const std::string& path) {
        const auto* rect = at(path).getComponent<RectTransform>();
        if (!rect || !rect->screenRect()) throw std::runtime_error(path + " has no screen rect");
        return *rect->screenRect();
    }
    std::vector<const UiDrawItem*> drawnBelow(const std::string& path) const {
        std::vector<const UiDrawItem*> found;
        for (const UiDrawItem& item : items)
            if (item.graphic->gameObject().path().starts_with(path)) found.push_back(&item);
        return found;
    }
    static bool inside(const UiRect& inner, const UiRect& outer) {
        return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f &&
               inner.x + inner.width <= outer.x + outer.width + 0.5f &&
               inner.y + inner.height <= outer.y + outer.height + 0.5f;
    }

    AppOptions options;
    ScriptedInput input;
    std::vector<UiDrawItem> items;
};

TEST_F(ShippedHudDrawTest, AFlightShowsTheFullGaugeTheWayOnAndTheBankedDial) {
    runFor(1);
    at("Rig/HUD/throtle Slider").getComponent<Slider>()->setValue(1);
    input.setTilt({0, -0.94f, 0.34f});  // nose up off the runway
    runFor(8);
    input.setTilt({0.5f, -1, 0});  // level, rolled right: a wide right turn
    runFor(58);
    ASSERT_FALSE(GameManager_AP::isFailed);
    ASSERT_EQ(at("Level").getComponent<GameManager_AP>()->fuel_index, 10) << "one fuel step taken";
    UiDrawList::build(items);

    // The gauge: eleven bars lit, all inside the gauge's panel.
    const UiRect gauge = screenRect("Rig/HUD/Fuel");
    int lit = 0;
    for (const UiDrawItem* item : drawnBelow("Rig/HUD/Fuel/Fuel")) {
        EXPECT_TRUE(inside(item->rect, gauge)) << item->graphic->gameObject().path();
        if (item->color.a > 0.9f) ++lit;
    }
    EXPECT_EQ(lit, 11);

    // The way on: the arrow is drawn, turned towards the first ring, and the height is written.
    const auto arrow = drawnBelow("Rig/HUD/RouteGuide/Arrow");
    ASSERT_FALSE(arrow.empty());
    EXPECT_GT(std::abs(arrow.front()->rotation), 1.0f) << "the ring is no longer dead ahead";
    const auto* altitude = at("Rig/HUD/Altitude/AltText").getComponent<Text>();
    EXPECT_GT(std::stoi(altitude->text), 5);

    // The dial: its picture is turned with the bank and cut to the dial's rect.
    const auto picture = drawnBelow("Rig/HUD/Horizon/Picture");
    ASSERT_EQ(picture.size(), 1u);
    const UiRect dial = screenRect("Rig/HUD/Horizon");
    EXPECT_TRUE(picture.front()->clipped);
    EXPECT_EQ(picture.front()->clip, dial);
    EXPECT_GT(picture.front()->rotation, 5.0f) << "a right bank turns it anticlockwise";
    EXPECT_FALSE(inside(picture.front()->rect, dial)) << "larger than the dial, so only the clip holds it";
}

}  // namespace
}  // namespace sky
