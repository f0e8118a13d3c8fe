// What brings a lost player back to the route and tells them their height: the HUD arrow towards the
// next shown route item with its distance and climb, the line in the world to that item, the
// altitude read-out and the shadow laid on the ground below the aircraft.
#include <cmath>

#include "game/flight/AltitudeReadout.h"
#include "game/flight/AttitudePicture.h"
#include "game/flight/GroundShadow.h"
#include "game/mission/LandingZoneMarks.h"
#include "game/mission/RouteLine.h"
#include "game/mission/RoutePointer.h"
#include "tests/game/mission/LevelFixture.h"

namespace sky::test {
namespace {

class RouteGuideTest : public LevelTest {
  protected:
    void loadGuided() {
        load([&](Json& doc) {
            addFixture(doc, "route.json");
            componentIn(doc, "Level", "GameManager_AP")["isPlaying"] = false;  // flown by the test
            doc["objects"].push_back(
                {{"name", "Guide"},
                 {"components",
                  {{{"type", "RectTransform"}},
                   {{"type", "RoutePointer"},
                    {"arrow", {{"ref", "Guide/Arrow"}}},
                    {"readout", {{"ref", "Guide/Readout"}, {"component", "Text"}}}}}},
                 {"children",
                  {{{"name", "Arrow"}, {"components", {{{"type", "RectTransform"}}}}},
                   {{"name", "Readout"},
                    {"components", {{{"type", "RectTransform"}}, {{"type", "Text"}}}}}}}});
            doc["objects"].push_back(
                {{"name", "Line"},
                 {"components",
                  {{{"type", "MeshRenderer"}, {"mesh", {{"kind", "box"}, {"size", {1, 1, 1}}}}},
                   {{"type", "RouteLine"}}}}});
            doc["objects"].push_back(
                {{"name", "Altitude"},
                 {"components",
                  {{{"type", "Text"}},
                   {{"type", "AltitudeReadout"}, {"text", {{"ref", "Altitude"}, {"component", "Text"}}}}}}});
        });
        pointer = object("Guide")->getComponent<RoutePointer>();
        frames(2);
    }
    void place(const Vec3& at, float heading) {
        GameObject* aircraft = object("Aircraft");
        aircraft->transform().setPosition(at);
        aircraft->transform().setEulerAngles({0, heading, 0});
        frames(12);  // the altitude sample comes every 0.1 s
    }
    /// Where the arrow's tip points on the screen (x right, y up).
    Vec2 arrowTip() const {
        const Vec3 up = object("Guide/Arrow")->transform().rotation() * Vec3(0, 1, 0);
        return {up.x, up.y};
    }

    RoutePointer* pointer = nullptr;
};

TEST_F(RouteGuideTest, TheArrowTurnsTowardsTheNextItemAndSaysHowFarAndHowHigh) {
    loadGuided();
    // Item0 stands at (0, 50, 100).
    const struct {
        Vec3 at;
        float heading;
        float bearing;
        const char* readout;
    } cases[] = {
        {{0, 50, 0}, 0, 0, "100 m"},               // dead ahead, level
        {{100, 40, 100}, 0, -90, "100 m  UP 10"},  // off to the left, above
        {{0, 60, 0}, 90, -90, "100 m  DOWN 10"},   // facing east: the item is to the left
        {{-100, 48, 100}, 180, -90, "100 m"},      // facing south: east is to the left; 2 m is level
        {{0, 50, 30}, -45, 45, "70 m"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.readout);
        place(c.at, c.heading);
        EXPECT_NEAR(pointer->bearing, c.bearing, 1.0f);
        const float rad = glm::radians(c.bearing);
        EXPECT_NEAR(arrowTip().x, std::sin(rad), 0.03f);
        EXPECT_NEAR(arrowTip().y, std::cos(rad), 0.03f);
        EXPECT_EQ(text("Guide/Readout"), c.readout);
        EXPECT_TRUE(shown("Guide/Arrow"));
    }
    place({0, 50, 200}, 0);  // past it
    EXPECT_NEAR(std::abs(pointer->bearing), 180, 1.0f);
}

struct EyeCase {
    const char* name;
    Vec3 camera;
    float length;  // of the line drawn; 0: none
};

class RouteLineEye : public RouteGuideTest, public ::testing::WithParamInterface<EyeCase> {};

// The line from the aircraft at (0, 50, 0) to the item at (0, 50, 100) keeps 30 m from the camera.
TEST_P(RouteLineEye, LeavesOutThePartNearTheCamera) {
    const EyeCase& c = GetParam();
    loadGuided();
    object("Main Camera")->transform().setPosition(c.camera);
    place({0, 50, 0}, 0);
    const MeshRenderer* line = object("Line")->getComponent<MeshRenderer>();
    const Transform& lineT = object("Line")->transform();
    if (c.length == 0) {
        EXPECT_FALSE(line->enabled());
        return;
    }
    ASSERT_TRUE(line->enabled());
    EXPECT_NEAR(lineT.localScale().z, c.length, 0.01f);
    const Vec3 nearEnd = lineT.position() - lineT.forward() * (lineT.localScale().z * 0.5f);
    const Vec3 farEnd = lineT.position() + lineT.forward() * (lineT.localScale().z * 0.5f);
    EXPECT_NEAR(glm::length(farEnd - Vec3(0, 50, 100)), 0, 0.01f) << "it still reaches the item";
    EXPECT_GE(glm::length(nearEnd - c.camera), 30 - 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Camera, RouteLineEye,
                         ::testing::Values(EyeCase{"Far", {0, 0, 0}, 94},
                                           EyeCase{"ChaseBehind", {0, 52, -10}, 80.07f},
                                           EyeCase{"BesideTheMiddle", {0, 52, 50}, 20.07f},
                                           EyeCase{"AtTheItem", {0, 52, 95}, 0},
                                           EyeCase{"PastTheItem", {0, 50, 140}, 94}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RouteGuideTest, BothFollowTheRouteAndGoWhenThereIsNothingToFlyTo) {
    loadGuided();
    place({0, 50, 0}, 0);
    const MeshRenderer* line = object("Line")->getComponent<MeshRenderer>();
    const Transform& lineT = object("Line")->transform();
    EXPECT_TRUE(line->enabled());
    EXPECT_NEAR(lineT.localScale().z, 100 - 6, 1e-3) << "the gap in front of the aircraft is left free";
    EXPECT_NEAR(glm::length(lineT.position() - Vec3(0, 50, 53)), 0, 1e-3);

    // Item0 taken: Item1 at (0, 50, 200) is next, and the line reaches it.
    setShown("Route/Item0", false);
    setShown("Route/Item1", true);
    frames(2);
    EXPECT_EQ(text("Guide/Readout"), "200 m");
    EXPECT_NEAR(lineT.localScale().z, 200 - 6, 1e-3);
    const Vec3 along = lineT.forward();
    EXPECT_NEAR(along.z, 1, 1e-3);

    // Straight below: still a line (lookAt needs another up).
    object("Aircraft")->transform().setPosition({0, 150, 200});
    frames(2);
    EXPECT_NEAR(lineT.localScale().z, 100 - 6, 1e-3);
    EXPECT_NEAR(lineT.forward().y, -1, 1e-3);

    // Nothing shown: no arrow, no text, no line.
    setShown("Route/Item1", false);
    frames(2);
    EXPECT_FALSE(shown("Guide/Arrow"));
    EXPECT_EQ(text("Guide/Readout"), "");
    EXPECT_FALSE(line->enabled());

    // The route back, but the level over: no line.
    setShown("Route/Item2", true);
    frames(2);
    EXPECT_TRUE(shown("Guide/Arrow"));
    EXPECT_TRUE(line->enabled());
    GameManager_AP::isFailed = true;
    frames(2);
    EXPECT_FALSE(line->enabled());
}

// Once every ring is taken nothing is shown on the route, and a new player has no idea where the
// runway is: both guides lead to the landing zone.
TEST_F(RouteGuideTest, AfterTheLastItemBothLeadToTheLandingZone) {
    loadGuided();  // its landing zone lies at (0, 2, -300), behind the aircraft
    place({0, 50, 0}, 0);
    auto& route = *object("Route")->getComponent<Follow_Checkpoints>();
    const MeshRenderer* line = object("Line")->getComponent<MeshRenderer>();
    const Transform& lineT = object("Line")->transform();

    // Items still to take, none shown: nothing to fly to yet.
    setShown("Route/Item0", false);
    route.value = int(route.checkpoints.size()) - 1;
    frames(2);
    EXPECT_FALSE(shown("Guide/Arrow"));
    EXPECT_FALSE(line->enabled());

    route.value = int(route.checkpoints.size());
    frames(2);
    EXPECT_TRUE(shown("Guide/Arrow"));
    EXPECT_NEAR(std::abs(pointer->bearing), 180, 0.5f) << "behind";
    EXPECT_EQ(text("Guide/Readout"), "LAND  304 m");
    ASSERT_TRUE(line->enabled());
    const Vec3 farEnd = lineT.position() + lineT.forward() * (lineT.localScale().z * 0.5f);
    EXPECT_NEAR(glm::length(farEnd - Vec3(0, 2, -300)), 0, 0.01f);

    setShown("LandingZone", false);
    frames(2);
    EXPECT_FALSE(shown("Guide/Arrow"));
    EXPECT_FALSE(line->enabled());
}

Json markedZone(const std::string& name, const Vec3& at) {
    auto mark = [&](const char* edge) {
        return Json{{"name", edge},
                    {"components", {{{"type", "MeshRenderer"}, {"mesh", {{"kind", "box"}}}}}}};
    };
    auto ref = [&](const char* edge) { return Json{{"ref", name + "/" + edge}, {"component", "Transform"}}; };
    return {
        {"name", name},
        {"tag", "landstay"},
        {"transform", {{"position", {at.x, at.y, at.z}}, {"euler", {0, 90, 0}}}},
        {"components",
         {{{"type", "BoxCollider"}, {"isTrigger", true}, {"size", {40, 12, 300}}, {"center", {0, 1, 0}}},
          {{"type", "LandingZoneMarks"}, {"marks", {ref("Left"), ref("Right"), ref("Near"), ref("Far")}}}}},
        {"children", {mark("Left"), mark("Right"), mark("Near"), mark("Far")}}};
}

// The zone's box is turned a quarter round and its middle raised by 1: the marks follow its sides in
// its own frame and lie on the pad below it, or on the bottom of the box where nothing is below.
TEST_F(RouteGuideTest, TheLandingZoneIsFramedOnTheSurfaceBelowIt) {
    load([](Json& doc) {
        doc["objects"].push_back({{"name", "Pad"},
                                  {"transform", {{"position", {500, 0, 0}}}},
                                  {"components", {{{"type", "BoxCollider"}, {"size", {400, 3, 400}}}}}});
        doc["objects"].push_back(markedZone("OnPad", {500, 6, 0}));
        doc["objects"].push_back(markedZone("OverNothing", {2000, 6, 2000}));
    });
    frames(2);
    const struct {
        const char* zone;
        float surface;
    } cases[] = {{"OnPad", 1.5f}, {"OverNothing", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zone);
        const Transform& zone = object(c.zone)->transform();
        const auto at = [&](const char* edge) -> const Transform& {
            return object((std::string(c.zone) + "/" + edge).c_str())->transform();
        };
        const float lift = object(c.zone)->getComponent<LandingZoneMarks>()->lift;
        // Zone x runs along world -z after the quarter turn, zone z along world +x.
        const Vec3 z = zone.position();
        EXPECT_NEAR(glm::length(at("Left").position() - Vec3(z.x, c.surface + lift, z.z + 19)), 0, 1e-3f);
        EXPECT_NEAR(glm::length(at("Right").position() - Vec3(z.x, c.surface + lift, z.z - 19)), 0, 1e-3f);
        EXPECT_NEAR(glm::length(at("Near").position() - Vec3(z.x - 149, c.surface + lift, z.z)), 0, 1e-3f);
        EXPECT_NEAR(glm::length(at("Far").position() - Vec3(z.x + 149, c.surface + lift, z.z)), 0, 1e-3f);
        EXPECT_NEAR(glm::length(at("Left").localScale() - Vec3(2, 0.04f, 300)), 0, 1e-4f);
        EXPECT_NEAR(glm::length(at("Near").localScale() - Vec3(40, 0.04f, 2)), 0, 1e-4f);
    }
}

// The attitude dial's picture drops as the nose rises, turns against the bank and never leaves the
// dial empty, whatever the heading.
TEST_F(RouteGuideTest, TheAttitudePictureFollowsPitchAndBank) {
    load([](Json& doc) {
        doc["objects"].push_back(
            {{"name", "Dial"},
             {"components",
              {{{"type", "RectTransform"}},
               {{"type", "AttitudePicture"},
                {"picture", {{"ref", "Dial/Picture"}, {"component", "RectTransform"}}}}}},
             {"children", {{{"name", "Picture"}, {"components", {{{"type", "RectTransform"}}}}}}}});
    });
    frame();
    HeliController::instance = heli;  // the one flown; its own steps are left out
    auto& dial = *object("Dial")->getComponent<AttitudePicture>();
    const struct {
        Vec3 rot;
        float y;       // canvas units
        float turned;  // degrees anticlockwise
    } cases[] = {{{-10, 0, 0}, -20, 0}, {{10, 180, 0}, 20, 0}, {{-10, 90, -20}, -20, 20},
                 {{0, 0, 15}, 0, -15},  {{-50, 0, 0}, -60, 0}, {{350, 0, 0}, -20, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rot.x << " " << c.rot.y << " " << c.rot.z);
        heli->rot = c.rot;
        dial.lateUpdate();
        const auto* picture = object("Dial/Picture")->getComponent<RectTransform>();
        EXPECT_NEAR(picture->anchoredPosition.y, c.y, 1e-3f);
        EXPECT_NEAR(wrap180(picture->transform().localEulerAngles().z), c.turned, 1e-3f);
    }
}

TEST_F(RouteGuideTest, TheAltitudeIsShownInWholeMetresNeverBelowZero) {
    loadGuided();
    const struct {
        float y;
        const char* shown;
    } cases[] = {{50, "050"}, {123.6f, "124"}, {2.4f, "002"}, {-3, "000"}, {1250, "1250"}};
    for (const auto& c : cases) {
        place({0, c.y, 0}, 0);
        EXPECT_EQ(text("Altitude"), c.shown) << c.y;
    }
}

TEST_F(RouteGuideTest, TheShadowLiesFlatOnTheGroundBelowAndShrinksWithHeight) {
    loadScene(Json::array({
        {{"name", "Ground"},
         {"transform", {{"position", {0, -1, 0}}}},
         {"components", {{{"type", "BoxCollider"}, {"size", {200, 2, 200}}}}}},
        {{"name", "Plane"},
         {"transform", {{"position", {10, 40, 20}}, {"euler", {20, 90, 15}}}},
         {"components", {{{"type", "BoxCollider"}, {"size", {4, 1, 6}}}}},
         {"children",
          {{{"name", "Shadow"},
            {"transform", {{"position", {0, -1.5, 0}}, {"scale", {2, 1, 4}}}},
            {"components",
             {{{"type", "MeshRenderer"}, {"mesh", {{"kind", "cylinder"}, {"radius", 0.5}, {"height", 0.02}}}},
              {{"type", "GroundShadow"}, {"fadeHeight", 100}, {"smallest", 0.5}}}}}}}},
    }));
    frames(2);
    const Transform& shadow = object("Plane/Shadow")->transform();
    const MeshRenderer* drawn = object("Plane/Shadow")->getComponent<MeshRenderer>();
    const struct {
        Vec3 at;
        float scale;  // of its size at the ground
    } cases[] = {{{10, 40, 20}, 0.8f}, {{-30, 100, 5}, 0.5f}, {{0, 300, 0}, 0.5f}, {{0, 2, 0}, 0.99f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.at.y);
        object("Plane")->transform().setPosition(c.at);
        frames(1);
        EXPECT_TRUE(drawn->enabled());
        EXPECT_NEAR(glm::length(shadow.position() - Vec3(c.at.x, 0.05f, c.at.z)), 0, 1e-3);
        EXPECT_NEAR((shadow.rotation() * Vec3(0, 1, 0)).y, 1, 1e-4) << "flat whatever the attitude";
        EXPECT_NEAR((shadow.rotation() * Vec3(0, 0, 1)).x, 1, 1e-3) << "turned with the heading";
        EXPECT_NEAR(shadow.localScale().x, 2 * c.scale, 0.01f);
        EXPECT_NEAR(shadow.localScale().z, 4 * c.scale, 0.02f);
    }
    object("Plane")->transform().setPosition({500, 40, 0});  // off the edge of the ground
    frames(1);
    EXPECT_FALSE(drawn->enabled());
}

}  // namespace
}  // namespace sky::test
