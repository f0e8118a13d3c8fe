/*
 * Checks how UI rectangles are worked out and what ends up in the draw list. A RectTransform's
 * anchors, pivot and offsets give a rect within its parent, canvasRect() carries it up to canvas
 * units, and screenRect() applies the canvas scale to reach pixels; UiDrawList then puts the
 * visible graphics in order, with their tint and clip. Coordinates start at the bottom-left corner
 * with y growing upwards. Most expected values are plain numbers worked out by hand, so a change
 * to the layout rules shows up as a wrong rect.
 */
#include "tests/engine/ui/UiFixture.h"

namespace sky {
namespace {

using LayoutTest = UiTest;

// Compares with a tolerance of 0.001 units because the values pass through float products. The
// text names the table case, since a failure is reported on these lines and not at the caller.
void expectRect(const UiRect& got, const UiRect& want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
    EXPECT_NEAR(got.width, want.width, 1e-3f) << what;
    EXPECT_NEAR(got.height, want.height, 1e-3f) << what;
}

TEST_F(LayoutTest, CanvasScalesFromItsReferenceResolution) {
    struct Case {
        const char* what;
        CanvasScaleMode mode;
        Vec2 reference;
        float match;
        float factor;
        Vec2 screen;
        float scale;
    };
    // Match 0 takes the width ratio and 1 the height ratio; between them their logarithms are
    // blended. For 2560×360 the ratios are 2 and 0.5, in log2 1 and -1; a match of 0.25 gives 0.75
    // - 0.25 = 0.5, and 2^0.5 = 1.41421. ScaleToFit takes the smaller ratio: 2532×1170 gives 1.978
    // and 1.625, so 1.625, and 1024×768 gives 0.8 and 1.067, so 0.8.
    const Case cases[] = {
        {"same as reference", CanvasScaleMode::ScaleWithScreenSize, {1280, 720}, 0, 1, {1280, 720}, 1},
        {"larger screen, by width",
         CanvasScaleMode::ScaleWithScreenSize,
         {1280, 720},
         0,
         1,
         {1920, 1080},
         1.5f},
        {"narrow screen, by width",
         CanvasScaleMode::ScaleWithScreenSize,
         {1280, 720},
         0,
         1,
         {640, 720},
         0.5f},
        {"narrow screen, by height", CanvasScaleMode::ScaleWithScreenSize, {1280, 720}, 1, 1, {640, 720}, 1},
        // Twice as wide and half as high: the log-space blend gives 1, a linear one would give 1.25.
        {"blend halfway", CanvasScaleMode::ScaleWithScreenSize, {1280, 720}, 0.5f, 1, {2560, 360}, 1},
        {"blend a quarter",
         CanvasScaleMode::ScaleWithScreenSize,
         {1280, 720},
         0.25f,
         1,
         {2560, 360},
         1.41421f},
        {"constant pixel size", CanvasScaleMode::ConstantPixelSize, {1280, 720}, 0, 2, {1920, 1080}, 2},
        // A phone held sideways (19.5:9) fits by its height, a 4:3 tablet by its width; the match is
        // not read.
        {"fit, wide phone", CanvasScaleMode::ScaleToFit, {1280, 720}, 0, 1, {2532, 1170}, 1.625f},
        {"fit, tablet", CanvasScaleMode::ScaleToFit, {1280, 720}, 1, 1, {1024, 768}, 0.8f},
        {"fit, the reference shape", CanvasScaleMode::ScaleToFit, {1280, 720}, 0.5f, 1, {1920, 1080}, 1.5f},
    };
    for (const Case& c : cases) {
        UiScreen::setSize(int(c.screen.x), int(c.screen.y));
        Canvas* canvas = makeCanvas(c.what);
        canvas->scaleMode = c.mode;
        canvas->referenceResolution = c.reference;
        canvas->matchWidthOrHeight = c.match;
        canvas->scaleFactor = c.factor;
        EXPECT_NEAR(canvas->scale(), c.scale, 1e-3f) << c.what;

        // A 100×50 box in the middle of the canvas lands in the middle of the screen, scaled.
        GameObject* box = GameObject::create("Box");
        box->transform().setParent(&canvas->transform(), false);
        auto* rt = box->addComponent<RectTransform>();
        // Only the size is set, so the box relies on anchors and pivot being centred by default.
        rt->sizeDelta = {100, 50};
        const std::optional<UiRect> screen = rt->screenRect();
        // An assertion that stops the test, because the optional is dereferenced next.
        ASSERT_TRUE(screen) << c.what;
        const Vec2 size{100 * c.scale, 50 * c.scale};
        // At 1920×1080 and scale 1.5 the box is 150×75 pixels with its corner at (885, 502.5).
        expectRect(*screen, {c.screen.x / 2 - size.x / 2, c.screen.y / 2 - size.y / 2, size.x, size.y},
                   c.what);
        // Each case builds a canvas of its own, so this one is removed and a frame run before the
        // next.
        Runtime::destroy(&canvas->gameObject());
        frame();
    }
}

// A child stretched over the whole canvas must cover the whole screen whatever the scale, since
// canvas size times scale is the screen size. No frame runs between setSize() and the query, so
// the new size has to count at once.
TEST_F(LayoutTest, TheScaleFollowsTheScreenWhenItChanges) {
    Canvas* canvas = makeCanvas();
    GameObject* stretched = makeWidget("Full", *canvas, {});
    auto* rt = stretched->getComponent<RectTransform>();
    // makeWidget() pins both anchors to the bottom-left corner; they are opened here to span the
    // parent. With a sizeDelta of zero the rect is then exactly the parent's.
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    rt->sizeDelta = {0, 0};
    for (Vec2 screen : {Vec2{1280, 720}, Vec2{1920, 1080}, Vec2{800, 480}}) {
        UiScreen::setSize(int(screen.x), int(screen.y));
        expectRect(*rt->screenRect(), {0, 0, screen.x, screen.y}, "full-screen rect");
    }
}

// The anchors span a box within the parent, and sizeDelta is added to that box's size. The pivot's
// share of the box plus anchoredPosition gives the pivot point, and the rect is laid around it.
// For the top-right corner the anchor point is (500, 250), the offset moves it to (490, 240), and
// with pivot (1, 1) and size 50×30 the corner is (440, 210). For the stretched case the size is
// 400 - 20 by 200 - 20, centred on (300, 150).
TEST_F(LayoutTest, AnchorsPivotAndOffsetPlaceTheRect) {
    struct Case {
        const char* what;
        Vec2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
        UiRect expected;  // canvas units; the parent is (100, 50, 400, 200)
    };
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}, {250, 125, 100, 50}},
        {"stretched with a margin", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -20}, {0, 0}, {110, 60, 380, 180}},
        {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {50, 30}, {-10, -10}, {440, 210, 50, 30}},
        {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 40}, {0, 5}, {100, 55, 400, 40}},
        {"pivot at top-left", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {60, 20}, {10, -10}, {310, 120, 60, 20}},
        {"anchor box shifted by the pivot",
         {0.25f, 0},
         {0.75f, 1},
         {0, 0},
         {0, 0},
         {0, 0},
         {200, 50, 200, 200}},
    };
    Canvas* canvas = makeCanvas();
    GameObject* parent = makeWidget("Panel", *canvas, {100, 50, 400, 200});
    for (const Case& c : cases) {
        GameObject* go = GameObject::create(c.what);
        go->transform().setParent(&parent->transform(), false);
        auto* rt = go->addComponent<RectTransform>();
        rt->anchorMin = c.anchorMin;
        rt->anchorMax = c.anchorMax;
        rt->pivot = c.pivot;
        rt->sizeDelta = c.sizeDelta;
        rt->anchoredPosition = c.anchoredPosition;
        expectRect(*rt->canvasRect(), c.expected, c.what);
    }
}

// Unscaled, the panel is (150, 50, 100, 100) around its pivot point (200, 100). Doubling moves its
// corner twice as far from that point, to (100, 0). The child's corner is the same point, so it
// lands there too, with its size doubled to 100.
TEST_F(LayoutTest, LocalScaleScalesAboutThePivotWithEverythingBelow) {
    Canvas* canvas = makeCanvas();
    GameObject* panel = makeWidget("Panel", *canvas, {});
    auto* rt = panel->getComponent<RectTransform>();
    rt->pivot = {0.5f, 0.5f};
    rt->anchoredPosition = {200, 100};  // pivot point (200, 100)
    rt->sizeDelta = {100, 100};
    GameObject* child = makeWidget("Child", *rt, {0, 0, 50, 50});  // the panel's bottom-left quarter
    panel->transform().setLocalScale({2, 2, 1});
    expectRect(*rt->canvasRect(), {100, 0, 200, 200}, "scaled panel");
    expectRect(*child->getComponent<RectTransform>()->canvasRect(), {100, 0, 100, 100},
               "child of scaled panel");
}

// The anchored position is kept when the parent changes, so the same offset of 10 counts from
// Right's corner: 500 + 10 = 510.
TEST_F(LayoutTest, MovingAnObjectToAnotherParentMovesItsRect) {
    Canvas* canvas = makeCanvas();
    GameObject* left = makeWidget("Left", *canvas, {0, 0, 100, 100});
    GameObject* right = makeWidget("Right", *canvas, {500, 0, 100, 100});
    GameObject* item = makeWidget("Item", left->transform(), {10, 10, 20, 20});
    auto* rt = item->getComponent<RectTransform>();
    expectRect(*rt->canvasRect(), {10, 10, 20, 20}, "under Left");
    item->transform().setParent(&right->transform(), false);
    expectRect(*rt->canvasRect(), {510, 10, 20, 20}, "under Right");
    // Without a canvas above there is nothing to measure against, so both queries give an empty
    // optional instead of a zero rect.
    item->transform().setParent(nullptr, false);
    EXPECT_FALSE(rt->canvasRect()) << "no canvas above";
    EXPECT_FALSE(UiQueries::screenRect(*item).value);
}

// The amount is a share of the width or height, measured from the origin side: 0.25 of 200 is 50,
// so from the right the part begins at 150; 0.3 of 100 is 30, so from the top it begins at 70.
// Amounts are kept within 0 and 1, and a Simple image ignores them.
TEST_F(LayoutTest, FilledImagesShowTheirShareOfTheRect) {
    struct Case {
        ImageType type;
        FillMethod method;
        FillOrigin origin;
        float amount;
        UiRect expected;  // of (0, 0, 200, 100)
    };
    const Case cases[] = {
        {ImageType::Simple, FillMethod::Horizontal, FillOrigin::Left, 0.25f, {0, 0, 200, 100}},
        {ImageType::Filled, FillMethod::Horizontal, FillOrigin::Left, 0.25f, {0, 0, 50, 100}},
        {ImageType::Filled, FillMethod::Horizontal, FillOrigin::Right, 0.25f, {150, 0, 50, 100}},
        {ImageType::Filled, FillMethod::Vertical, FillOrigin::Bottom, 0.3f, {0, 0, 200, 30}},
        {ImageType::Filled, FillMethod::Vertical, FillOrigin::Top, 0.3f, {0, 70, 200, 30}},
        {ImageType::Filled,
         FillMethod::Horizontal,
         FillOrigin::Left,
         1.5f,
         {0, 0, 200, 100}},  // kept to full
        {ImageType::Filled, FillMethod::Horizontal, FillOrigin::Left, -1, {0, 0, 0, 100}},
    };
    Canvas* canvas = makeCanvas();
    Image* image = makeImage("Bar", *canvas, {0, 0, 200, 100});
    for (const Case& c : cases) {
        image->type = c.type;
        image->fillMethod = c.method;
        image->fillOrigin = c.origin;
        // Set through the registered field, as a scene file would; the empty string means that the
        // value was accepted, even when out of range.
        ASSERT_EQ(setField(*image, "fillAmount", c.amount), "");
        expectRect(image->filledPart({0, 0, 200, 100}), c.expected, "fill " + std::to_string(c.amount));
    }
}

// Top is made first but has the higher sort order, so it is drawn last. Within a canvas a child
// follows its parent directly, which puts Label between Back and its sibling Front. Hidden has an
// inactive object and Disabled a disabled component; either is enough to be left out.
TEST_F(LayoutTest, DrawListGoesByCanvasOrderThenHierarchyAndLeavesOutHidden) {
    Canvas* top = makeCanvas("Top", 5);
    Canvas* bottom = makeCanvas("Bottom", 0);
    makeImage("TopImage", *top, {0, 0, 10, 10});
    Image* back = makeImage("Back", *bottom, {0, 0, 100, 100});
    Image* front = makeImage("Front", *bottom, {0, 0, 50, 50});
    makeImage("Label", back->transform(), {5, 5, 10, 10});
    makeImage("Hidden", *bottom, {0, 0, 10, 10})->gameObject().setActive(false);
    makeImage("Disabled", *bottom, {0, 0, 10, 10})->setEnabled(false);
    auto* button = front->gameObject().addComponent<Button>();
    button->interactable = false;
    // Pure red shows that the tint multiplies: red and alpha come out as the button's own values,
    // while green stays 0.
    front->color = {1, 0, 0, 1};

    std::vector<UiDrawItem> items;
    UiDrawList::build(items);
    std::string order;
    for (const UiDrawItem& item : items) order += item.graphic->gameObject().name() + " ";
    EXPECT_EQ(order, "Back Label Front TopImage ");
    ASSERT_EQ(items.size(), 4u);
    // The disabled button tints its own image.
    EXPECT_FLOAT_EQ(items[2].color.r, button->disabledColor.r);
    EXPECT_FLOAT_EQ(items[2].color.g, 0);
    EXPECT_FLOAT_EQ(items[2].color.a, button->disabledColor.a);
    EXPECT_EQ(items[1].rect, (UiRect{5, 5, 10, 10}));
}

// A mask clips what lies below it, not itself; a mask inside a mask clips to the overlap of both.
TEST_F(LayoutTest, DrawListCarriesTheClipOfTheMasksAbove) {
    Canvas* canvas = makeCanvas();
    Image* frame = makeImage("Frame", *canvas, {100, 100, 200, 100});
    frame->gameObject().addComponent<RectMask>();
    Image* picture = makeImage("Picture", *frame, {-50, -50, 300, 200});
    Image* window = makeImage("Window", *picture, {200, 100, 200, 200});
    window->gameObject().addComponent<RectMask>();
    makeImage("Dot", *window, {0, 0, 100, 100});
    makeImage("Beside", *canvas, {0, 0, 10, 10});

    std::vector<UiDrawItem> items;
    UiDrawList::build(items);
    // The loop indexes both lists with the same counter, so the sizes must agree before it runs.
    ASSERT_EQ(items.size(), 5u);
    const struct {
        const char* name;
        bool clipped;
        UiRect clip;
    } expected[] = {{"Frame", false, {}},
                    {"Picture", true, {100, 100, 200, 100}},
                    {"Window", true, {100, 100, 200, 100}},
                    {"Dot", true, {250, 150, 50, 50}},
                    {"Beside", false, {}}};
    for (std::size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(items[i].graphic->gameObject().name(), expected[i].name);
        EXPECT_EQ(items[i].clipped, expected[i].clipped);
        if (expected[i].clipped) expectRect(items[i].clip, expected[i].clip, expected[i].name);
    }

    // A disabled mask clips nothing.
    frame->gameObject().getComponent<RectMask>()->setEnabled(false);
    // build() replaces what the vector held, so the same indices can be used again.
    UiDrawList::build(items);
    EXPECT_FALSE(items[1].clipped);
    expectRect(items[3].clip, {250, 150, 200, 200}, "Dot under the window alone");
}

}  // namespace
}  // namespace sky
