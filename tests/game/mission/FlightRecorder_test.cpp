// The flight recorder and its map: the ground track sampled a few times a second within a bounded
// store, the route items taken and missed, and the picture the map draws of them through the
// recording painter.
#include "game/mission/FlightRecorder.h"

#include "engine/render/RecordingGui.h"
#include "game/mission/FlightMap.h"
#include "tests/game/mission/LevelFixture.h"

namespace sky::test {
namespace {

class FlightRecorderTest : public LevelTest {
  protected:
    void SetUp() override {
        LevelTest::SetUp();
        gui.install();
    }
    void TearDown() override {
        gui.uninstall();
        LevelTest::TearDown();
    }

    void loadRecorded(int maxSamples = 2048) {
        load([&](Json& doc) {
            addFixture(doc, "route.json");
            componentIn(doc, "Level", "GameManager_AP")["isPlaying"] = false;  // flown by the test
            doc["objects"].push_back({{"name", "Recorder"},
                                      {"components",
                                       {{{"type", "FlightRecorder"},
                                         {"route", {{"ref", "Route"}}},
                                         {"aircraft", {{"ref", "Aircraft"}}},
                                         {"samplePeriod", 0.25},
                                         {"maxSamples", maxSamples}}}}});
            doc["objects"].push_back(
                {{"name", "MapCanvas"},
                 {"components", {{{"type", "Canvas"}, {"referenceResolution", {1280, 720}}}}},
                 {"children",
                  {{{"name", "Map"},
                    {"components",
                     {{{"type", "RectTransform"},
                       {"anchorMin", {0, 0}},
                       {"anchorMax", {0, 0}},
                       {"pivot", {0, 0}},
                       {"anchoredPosition", {100, 100}},
                       {"sizeDelta", {300, 200}}},
                      {{"type", "FlightMap"},
                       {"recorder", {{"ref", "Recorder"}, {"component", "FlightRecorder"}}}}}}}}}});
        });
        rec = object("Recorder")->getComponent<FlightRecorder>();
        map = object("MapCanvas/Map")->getComponent<FlightMap>();
        frames(2);
    }
    void moveTo(const Vec3& p, int frameCount = 3) {
        object("Aircraft")->transform().setPosition(p);
        frames(frameCount);
    }
    int drawnWith(const Color& color) const {
        int n = 0;
        for (const GuiCommand& c : gui.commands())
            n += c.kind == GuiCommand::Kind::Texture && c.color == color;
        return n;
    }

    RecordingGui gui{1280, 720};
    FlightRecorder* rec = nullptr;
    FlightMap* map = nullptr;
};

TEST_F(FlightRecorderTest, TheMapShowsTheTrackTheItemsTakenAndMissedAndWhereItEnded) {
    loadRecorded();
    moveTo(object("Route/Item0")->transform().position());
    moveTo(object("Route/Item1")->transform().position());
    // Flies on east past the route for two seconds.
    for (int i = 0; i < 120; ++i) {
        object("Aircraft")->transform().setPosition({float(i), 50, 250});
        frame();
    }
    const std::size_t flying = rec->track().size();
    EXPECT_GE(flying, 8u) << "about four samples a second";
    EXPECT_LE(flying, 12u);
    EXPECT_EQ(rec->outcome(), FlightRecorder::Outcome::Flying);

    GameManager_AP::isFailed = true;
    frame();
    moveTo({500, 50, 500});  // after the end nothing more is recorded
    EXPECT_EQ(rec->outcome(), FlightRecorder::Outcome::Failed);
    EXPECT_EQ(rec->track().size(), flying + 1);
    EXPECT_NEAR(rec->track().back().x, 119, 1.01);
    EXPECT_NEAR(rec->track().back().y, 250, 1e-3);

    EXPECT_EQ(map->drawnTaken, 2);
    EXPECT_EQ(map->drawnMissed, 10);
    EXPECT_GE(map->drawnSegments, 4);
    EXPECT_EQ(drawnWith(map->takenColor), 2);
    EXPECT_EQ(drawnWith(map->failedColor), 10 + 1) << "the missed items and the end mark";

    // All of it inside the frame: x 100…400, y (top-down) 720−300 … 720−100.
    for (const GuiCommand& c : gui.commands()) {
        const Vec2 p = c.toScreen({c.rect.x, c.rect.y + c.rect.height * 0.5f});
        EXPECT_GE(p.x, 100 - 1e-3);
        EXPECT_LE(p.x, 400 + 1e-3);
        EXPECT_GE(p.y, 420 - 12);
        EXPECT_LE(p.y, 620 + 12);
    }
    // North is up: the route's far items are drawn above its near ones.
    const GuiCommand* nearItem = nullptr;
    const GuiCommand* farItem = nullptr;
    for (const GuiCommand& c : gui.commands()) {
        if (c.color != map->takenColor && c.color != map->failedColor) continue;
        if (c.rect.width != map->markSize) continue;
        if (!nearItem || c.rect.y > nearItem->rect.y) nearItem = &c;
        if (!farItem || c.rect.y < farItem->rect.y) farItem = &c;
    }
    ASSERT_TRUE(nearItem && farItem);
    EXPECT_EQ(nearItem->color, map->takenColor) << "item 0, the nearest, was taken";
    EXPECT_EQ(farItem->color, map->failedColor) << "item 11, the farthest, was missed";
}

TEST_F(FlightRecorderTest, ALongFlightKeepsItsWholeShapeInABoundedStore) {
    loadRecorded(16);
    const Vec2 start{0, 0};              // where the fixture's aircraft stands
    for (int i = 0; i < 60 * 30; ++i) {  // 30 seconds: 120 samples at the first rate
        object("Aircraft")->transform().setPosition({float(i) * 0.1f, 50, 2});
        frame();
        ASSERT_LE(rec->track().size(), 16u) << i;
    }
    EXPECT_GE(rec->track().size(), 8u);
    EXPECT_NEAR(rec->track().front().x, start.x, 0.5f) << "the start is kept";
    // The newest sample is at most one sampling period old (the aircraft moves 6 m a second).
    EXPECT_GT(rec->track().back().x, 179.9f - 6 * rec->currentPeriod() - 0.1f) << "and the latest part";
    EXPECT_GE(rec->currentPeriod(), 2.0f) << "sampling slowed down as the store filled";
    for (std::size_t i = 1; i < rec->track().size(); ++i) EXPECT_GT(rec->track()[i].x, rec->track()[i - 1].x);
}

}  // namespace
}  // namespace sky::test
