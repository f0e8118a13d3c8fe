/*
 * Checks how a finger's movement turns into beginDrag, drag and endDrag, and when a drag takes the
 * place of a click. The gesture probe on the area records each event with its data, while clicks
 * of the button on top go to a separate call probe. Comparing the two shows who received the press
 * and who received the drag.
 */
#include "tests/engine/ui/UiFixture.h"

namespace sky {
namespace {

// A swipe area (a full-screen image with a gesture probe) with a button on it.
class DragTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        canvas = makeCanvas();
        Image* area = makeImage("Swipe", *canvas, {0, 0, 1280, 720});
        swipe = area->gameObject().addComponent<UiGestureProbe>();
        clicks = GameObject::create("Probe")->addComponent<UiCallProbe>();
        button = makeOn<Button>("Button", *area, {600, 300, 100, 100});
        ASSERT_EQ(setField(*button, "onClick", Json::array({call("Probe", "hit")})), "");
    }

    Canvas* canvas = nullptr;
    UiGestureProbe* swipe = nullptr;
    UiCallProbe* clicks = nullptr;
    Button* button = nullptr;
};

TEST_F(DragTest, BeginDragEndCarryTheMovementSinceTheLastEvent) {
    press({100, 100});
    moveTo({103, 100});  // within the threshold: no drag yet
    EXPECT_EQ(swipe->kinds(), "down");
    // This is past the threshold, so the drag begins and the first delta is (10, 4), measured from
    // the press. The 3 px that were held back earlier are included and not lost.
    moveTo({110, 104});
    moveTo({130, 104});
    frame();  // still: nothing
    // The device is moved directly so that no frame runs before the release. The last 5 px must
    // still arrive as a drag before the up.
    device.move(0, {135, 104});
    release();  // moved and lifted in the same frame
    EXPECT_EQ(swipe->kinds(), "down beginDrag drag drag drag up click endDrag")
        << "a press that drags on its own handler can still click";

    std::vector<Vec2> deltas;
    Vec2 total{0, 0};
    for (const auto& e : swipe->events) {
        EXPECT_EQ(e.data.pressPosition, (Vec2{100, 100})) << e.kind;
        EXPECT_EQ(e.data.fingerId, 0);
        if (e.kind == "drag") {
            deltas.push_back(e.data.delta);
            total += e.data.delta;
        }
    }
    EXPECT_EQ(deltas, (std::vector<Vec2>{{10, 4}, {20, 0}, {5, 0}}));
    EXPECT_EQ(total, (Vec2{35, 4})) << "the drags add up to the whole movement";
    EXPECT_EQ(swipe->events.back().data.position, (Vec2{135, 104}));
}

TEST_F(DragTest, ATapNeverBeginsADrag) {
    tap({100, 100});
    press({200, 200});
    // About 4.5 px from the press, so still a tap.
    moveTo({204, 202});
    release();
    EXPECT_EQ(swipe->kinds(), "down up click down up click");
}

TEST_F(DragTest, ADragThatStartsOnAButtonDragsTheAreaAndCancelsTheClick) {
    press({650, 350});
    EXPECT_TRUE(button->isPressed());
    // The finger is still over the button, which spans x 600 to 700, yet the button gives up its
    // press because an ancestor took the drag.
    moveTo({640, 350});  // 10 px: the drag goes to the area, not the button
    EXPECT_FALSE(button->isPressed());
    moveTo({650, 350});  // back over the button
    release();
    EXPECT_TRUE(clicks->calls.empty());
    // The area gets no down or up, since the press belonged to the button.
    EXPECT_EQ(swipe->kinds(), "beginDrag drag drag endDrag");
    std::vector<Vec2> deltas;
    for (const auto& e : swipe->events)
        if (e.kind == "drag") deltas.push_back(e.data.delta);
    EXPECT_EQ(deltas, (std::vector<Vec2>{{-10, 0}, {10, 0}}));

    tap({650, 350});
    EXPECT_EQ(clicks->calls.size(), 1u) << "a still tap on the button is still a click";
}

TEST_F(DragTest, ADragHandlerThatGoesAwayMidDragGetsNothingMore) {
    press({100, 100});
    moveTo({120, 100});
    // The move to 140 falls in the disabled time, so there is one drag in the list and not two.
    swipe->setEnabled(false);
    moveTo({140, 100});
    swipe->setEnabled(true);
    release();
    EXPECT_EQ(swipe->kinds(), "down beginDrag drag up click endDrag")
        << "while disabled it misses the drag; enabled again it hears the end";
}

}  // namespace
}  // namespace sky
