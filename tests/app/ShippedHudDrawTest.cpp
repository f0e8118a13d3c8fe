// What the shipped screens put in front of a new player, read from the draw list the window paints:
// during a flight of mission 1 the fuel gauge after its first step, the route arrow and altitude,
// and the attitude dial's picture cut to the dial while the aircraft banks; in the main menu the
// locked mission tiles and the buy button's balance when the cash is short.
#include <cmath>

#include "app/ObjectLookup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawList.h"
#include "game/menus/MainMenuManager_AP.h"
#include "game/mission/GameManager_AP.h"
#include "tests/app/AppTest.h"

namespace sky {
namespace {

constexpr float kDt = 1 / 60.0f;

class ShippedHudDrawTest : public ShippedContentTest {
  protected:
    static void open(const char* scene) {
        std::string error;
        ASSERT_TRUE(loadFirstScene(scene, error)) << error;
    }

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

    std::vector<UiDrawItem> items;
};

TEST_F(ShippedHudDrawTest, AFlightShowsTheFullGaugeTheWayOnAndTheBankedDial) {
    Prefs::setInt("ModeSelection", 2);
    Prefs::setInt("NewLevels", 1);
    open("Levl1_Final");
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

float brightness(const Color& c) {
    return (c.r + c.g + c.b) / 3 * c.a;
}

TEST_F(ShippedHudDrawTest, TheMenuShowsLockedTilesDarkAndAShortBalanceInRed) {
    Prefs::setInt("p_Cash", 7000);
    open("MainMenu");
    runFor(0.1f);
    MainMenuManager_AP* menu = nullptr;
    for (const auto& o : Runtime::objects())
        if (auto* m = o->getComponent<MainMenuManager_AP>()) menu = m;
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->callMethod("StartBtn", {}));
    ASSERT_TRUE(menu->callMethod("MissionsMode", {}));
    runFor(1);
    UiDrawList::build(items);
    auto tile = [&](const char* path) {
        const auto drawn = drawnBelow(path);
        if (drawn.empty()) throw std::runtime_error(std::string(path) + " is not drawn");
        return brightness(drawn.front()->color);
    };
    // A first run: mission 1 is open, the others locked.
    const float unlocked = tile("Canvas/Missions/M1"), locked = tile("Canvas/Missions/M2");
    EXPECT_LT(locked, unlocked * 0.6f) << "open " << unlocked << ", locked " << locked;
    EXPECT_NEAR(tile("Canvas/Missions/M15"), locked, 0.02f) << "every locked tile alike";

    // The aircraft selection, as the training mode opens it.
    open("MainMenu");
    runFor(0.1f);
    for (const auto& o : Runtime::objects())
        if (auto* m = o->getComponent<MainMenuManager_AP>()) menu = m;
    ASSERT_TRUE(menu->callMethod("StartBtn", {}));
    ASSERT_TRUE(menu->callMethod("trainnyMode", {}));
    runFor(1);
    ASSERT_TRUE(menu->callMethod("Airplane3", {}));  // 9000, more than the 7000 held
    runFor(0.1f);
    UiDrawList::build(items);
    const auto balance = drawnBelow("Canvas/Selection/Buy/Balance");
    ASSERT_FALSE(balance.empty());
    const Color& shortOf = balance.front()->color;
    EXPECT_GT(shortOf.r, shortOf.g + 0.3f) << "red while the cash is short";
    ASSERT_TRUE(menu->callMethod("Airplane2", {}));  // 6000
    runFor(0.1f);
    UiDrawList::build(items);
    const Color& enough = drawnBelow("Canvas/Selection/Buy/Balance").front()->color;
    EXPECT_NEAR(enough.g, enough.r, 0.05f) << "plain once it is enough";
}

}  // namespace
}  // namespace sky
