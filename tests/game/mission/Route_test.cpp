// The route: items collected by flying through them, the chain of shown items, the progress label,
// the arrow gates and the spinning markers.
#include "engine/physics/BoxCollider.h"
#include "tests/game/mission/LevelFixture.h"
#include "tests/support/CaseNames.h"

namespace sky::test {
namespace {

// Flies an aircraft through a loaded level by setting its position, then checks what the route,
// the arrow gate and the markers did. loadRoute comes first in each test, because it loads the
// scene and fills the route pointer that later checks read. From there a test either moves the
// aircraft with flyTo and flyAway, which also run the frames in which overlaps are noticed, or
// calls the route's method directly. Results are read from the route's counter, the label text and
// the list of items still shown.
class RouteTest : public LevelTest {
  protected:
    // The optional edit runs after the route's objects are in the document and before the scene is
    // built, so it can change or remove route data that the components will load.
    void loadRoute(const std::function<void(Json&)>& more = {}) {
        load([&](Json& doc) {
            addFixture(doc, "route.json");
            // The aircraft stays where the test puts it.
            componentIn(doc, "Level", "GameManager_AP")["isPlaying"] = false;
            if (more) more(doc);
        });
        route = object("Route")->getComponent<Follow_Checkpoints>();
        frames(2);
    }
    // The aircraft jumps to the object's position, and three frames pass so that the overlap is
    // handled before the caller checks it. The path must still lead to an object: a collected item
    // is gone after 0.1 s and can't be flown to again.
    void flyTo(const char* path) {
        object("Aircraft")->transform().setPosition(object(path)->transform().position());
        frames(3);
    }
    void flyAway() {
        object("Aircraft")->transform().setPosition({0, 2, 0});
        frames(3);
    }
    // Gives the indices in rising order, each followed by a space, so items 0 and 1 read "0 1 "
    // and none reads "". An item that was removed and one that is merely inactive are both left
    // out.
    std::string shownItems() const {
        std::string list;
        for (int k = 0; k < 12; ++k) {
            GameObject* item = object(("Route/Item" + std::to_string(k)).c_str());
            if (item && item->activeSelf()) list += std::to_string(k) + " ";
        }
        return list;
    }
    Follow_Checkpoints* route = nullptr;
};

TEST_F(RouteTest, FlyingThroughAnItemCollectsItOnceAndShowsTheNext) {
    loadRoute();
    EXPECT_EQ(text("PointsHUD/Points"), "0/12");
    flyTo("Route/Item0");
    EXPECT_EQ(route->value, 1);
    EXPECT_EQ(GameManager_AP::sprite_obj_count, 1);
    EXPECT_EQ(plays("collectSound"), 1);
    EXPECT_EQ(text("PointsHUD/Points"), "1/12");
    // The collider goes off at once while the object lives on for 0.1 s, so the aircraft still
    // sitting inside can't be counted a second time.
    EXPECT_FALSE(object("Route/Item0")->getComponent<BoxCollider>()->enabled());
    EXPECT_EQ(shownItems(), "0 1 ") << "the collected item stays for 0.1 s";
    runFor(0.15f);
    EXPECT_EQ(object("Route/Item0"), nullptr);
    EXPECT_EQ(shownItems(), "1 ");
    EXPECT_EQ(route->value, 1) << "staying inside counts nothing more";
}

TEST_F(RouteTest, AllTwelveCollectedReadTwelveOfTwelveAndPayTheTopRow) {
    // The balance starts at zero, so the amount read at the end is exactly what this level paid.
    Prefs::setInt(keys::p_Cash, 0);
    loadRoute();
    for (int k = 0; k < 12; ++k) {
        SCOPED_TRACE(k);
        const std::string item = "Route/Item" + std::to_string(k);
        // Items after the first appear through the collection of the one before, so a broken chain
        // stops the test here at the index given by the trace.
        ASSERT_TRUE(shown(item.c_str()));
        flyTo(item.c_str());
        flyAway();
    }
    EXPECT_EQ(text("PointsHUD/Points"), "12/12");
    EXPECT_EQ(GameManager_AP::sprite_obj_count, 12);
    // Completion is set by hand, without a landing; the next frame pays the reward for twelve
    // items.
    GameManager_AP::isComplete = true;
    frame();
    EXPECT_EQ(Prefs::getInt(keys::p_Cash), 3300);
}

TEST_F(RouteTest, OnlyThePlayerCollects) {
    loadRoute();
    // The flight is the same as in the collecting test and the tag alone differs, so item 0 must
    // stay and nothing may count.
    object("Aircraft")->setTag("Untagged");
    flyTo("Route/Item0");
    EXPECT_EQ(route->value, 0);
    EXPECT_EQ(GameManager_AP::sprite_obj_count, 0);
    EXPECT_EQ(shownItems(), "0 ");
    EXPECT_EQ(plays("collectSound"), 0);
}

struct ChainCase {
    const char* name;
    int collected;
    std::vector<int> alreadyShown;
    // Written as shownItems returns it, with a space after each index.
    const char* shownAfter;
};

class RouteChainTest : public RouteTest, public ::testing::WithParamInterface<ChainCase> {};

TEST_P(RouteChainTest, TheChainShowsTheItemAfterTheOneCollected) {
    const ChainCase& c = GetParam();
    loadRoute();
    // Item 0 is hidden first, so the list holds just the items the case turned on and the one the
    // chain adds.
    object("Route/Item0")->setActive(false);
    for (int k : c.alreadyShown) object(("Route/Item" + std::to_string(k)).c_str())->setActive(true);
    // Called directly with an index, so no overlap is involved and indices such as -1 can be
    // tried.
    route->activate_checkpoint(c.collected);
    EXPECT_EQ(shownItems(), c.shownAfter);
    EXPECT_EQ(route->value, 1) << "counted whatever it shows";
}

INSTANTIATE_TEST_SUITE_P(Collected, RouteChainTest,
                         ::testing::Values(ChainCase{"first", 0, {}, "1 "},
                                           // item 1 already shown: item 2 instead
                                           ChainCase{"first with the next shown", 0, {1}, "1 2 "},
                                           ChainCase{"second", 1, {}, "2 "},
                                           ChainCase{"second with the next shown", 1, {2}, "2 3 "},
                                           // from 2 on, a shown next item is not skipped
                                           ChainCase{"third with the next shown", 2, {3}, "3 "},
                                           ChainCase{"sixth", 5, {}, "6 "},
                                           ChainCase{"eleventh", 10, {}, "11 "},
                                           // the last item shows nothing
                                           ChainCase{"last", 11, {}, ""}, ChainCase{"none", -1, {}, ""}),
                         CaseName());

TEST_F(RouteTest, AShortRouteDropsTheMissingItemsAndStillCounts) {
    loadRoute([](Json& doc) {
        // Three entries remain, indices 0 to 2, while the object Item3 stays in the scene outside
        // the list.
        Json& list = componentIn(doc, "Route", "Follow_Checkpoints")["checkpoints"];
        list.erase(list.begin() + 3, list.end());
    });
    EXPECT_EQ(text("PointsHUD/Points"), "0/3");
    // After index 2 the next would be 3, which the list no longer has, and 10 lies wholly outside
    // it. Both calls still count, giving "2/3".
    route->activate_checkpoint(2);
    route->activate_checkpoint(10);
    frame();
    EXPECT_EQ(text("PointsHUD/Points"), "2/3");
    EXPECT_FALSE(shown("Route/Item3"));
}

TEST_F(RouteTest, WithoutAPointsLabelNothingBreaks) {
    // The label is renamed, not removed, so its text can be read afterwards: "-" shows that
    // nothing wrote "1/12" into it.
    loadRoute([](Json& doc) { objectIn(doc, "PointsHUD/Points")["name"] = "Elsewhere"; });
    flyTo("Route/Item0");
    EXPECT_EQ(route->value, 1);
    EXPECT_EQ(text("PointsHUD/Elsewhere"), "-");
}

TEST_F(RouteTest, ALabelInAHiddenHudReadsRightWhenTheHudShows) {
    loadRoute([](Json& doc) { objectIn(doc, "PointsHUD")["active"] = false; });
    setShown("PointsHUD", true);
    frame();
    EXPECT_EQ(text("PointsHUD/Points"), "0/12");
}

TEST_F(RouteTest, ArrowGateShowsBothArrowsForThePlayerOnly) {
    loadRoute();
    object("Aircraft")->setTag("Untagged");
    flyTo("ArrowGate");
    EXPECT_FALSE(shown("ArrowGate/A1"));
    // Leaving between the two visits makes the second one a fresh entry, now with the right tag.
    flyAway();
    object("Aircraft")->setTag("Player");
    flyTo("ArrowGate");
    EXPECT_TRUE(shown("ArrowGate/A1"));
    EXPECT_TRUE(shown("ArrowGate/A2"));
}

struct SpinCase {
    const char* name;
    bool x, y, z;
    // The expected axis, or zero when no flag is set and the marker must stay still.
    Vec3 axis;
};

class MarkerSpinTest : public RouteTest, public ::testing::WithParamInterface<SpinCase> {};

TEST_P(MarkerSpinTest, MarkersSpinAboutTheFirstAxisSetByAFixedStepPerFrame) {
    const SpinCase& c = GetParam();
    loadRoute([&](Json& doc) {
        Json& spin = componentIn(doc, "Route/Item0", "RotateCheckpoint");
        spin["rotateX"] = c.x;
        spin["rotateY"] = c.y;
        spin["rotateZ"] = c.z;
        spin["rotateSpeed"] = 3;
    });
    Transform& marker = object("Route/Item0")->transform();
    const Quat before = marker.localRotation();
    frames(10, 1.0f / 30);  // the step does not depend on the frame's length
    // Speed 3 over 10 frames gives 30 degrees about the marker's own axis. A step scaled by the
    // frame time would give 3 * 10 / 30 = 1 degree and fail.
    const Quat wanted = before * quatFromEuler(c.axis * 30.0f);
    // A quaternion and its negative are the same rotation, so the absolute dot product is compared
    // with 1.
    EXPECT_NEAR(std::abs(glm::dot(marker.localRotation(), wanted)), 1.0f, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Axes, MarkerSpinTest,
                         ::testing::Values(SpinCase{"all set x first", true, true, true, {1, 0, 0}},
                                           SpinCase{"y and z y first", false, true, true, {0, 1, 0}},
                                           SpinCase{"z only", false, false, true, {0, 0, 1}},
                                           SpinCase{"none", false, false, false, {0, 0, 0}}),
                         CaseName());

}  // namespace
}  // namespace sky::test
