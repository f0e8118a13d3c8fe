// Device metrics and the frame-rate request.
#include "engine/ui/Text.h"
#include "tests/game/scenery/SceneryFixture.h"
#include "tests/support/CaseNames.h"

namespace sky::test {
namespace {

// Feeds chosen display metrics to Device_Size and checks the stored figures, the label text and
// the errors logged, then checks which platforms get a frame-rate request from FPS60. DeviceTest
// installs this bridge in SetUp, and a test fills in its metrics before running the frame in which
// Device_Size reads them. Metrics left empty stand for a device that reports none. The figures are
// static members of Device_Size, so tests read them without holding the component.
struct FixedDisplayBridge final : AndroidBridge {
    std::optional<DisplayMetrics> metrics;
    std::optional<std::string> secureAndroidId() override { return std::nullopt; }
    std::optional<DisplayMetrics> displayMetrics() override { return metrics; }
};

class DeviceTest : public SceneryTest {
  protected:
    void SetUp() override {
        SceneryTest::SetUp();
        // The bridge is handed over by address, so metrics assigned later in a test are seen
        // without installing it again.
        AndroidBridge::set(&bridge);
    }
    /// A scene with the figures' owner and, if asked, the "test" label of the given kind.
    GameObject& deviceScene(const char* labelType = "Text") {
        if (labelType) {
            // Device_Size looks for its label by this object name, and the missing-label error
            // quotes it.
            GameObject* label = GameObject::create("test");
            label->addComponent(*TypeRegistry::find(labelType));
        }
        GameObject* owner = GameObject::create("Device");
        owner->addComponent<Device_Size>();
        return *owner;
    }
    // Height comes before width, but xdpi before ydpi. All four are plain numbers, so a swapped
    // pair would compile unnoticed.
    static DisplayMetrics display(int height, int width, float xdpi, float ydpi) {
        DisplayMetrics m;
        m.heightPixels = height;
        m.widthPixels = width;
        m.xdpi = xdpi;
        m.ydpi = ydpi;
        return m;
    }
    FixedDisplayBridge bridge;
};

struct ScreenCase {
    const char* name;
    int heightPixels, widthPixels;
    float xdpi, ydpi;
    // Height is pixels / ydpi × 2.54 × 49.5 and width is pixels / xdpi × 2.54 × 27.2. In the
    // per-axis case that is 4 in for the height but 2 in for the width, from the same 1000 pixels.
    float height;
    float width;
    const char* label;
};

class DeviceScreenTest : public DeviceTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(DeviceScreenTest, TheFiguresAreComputedInSinglePrecisionAndShownOnTwoLines) {
    const ScreenCase& c = GetParam();
    bridge.metrics = display(c.heightPixels, c.widthPixels, c.xdpi, c.ydpi);
    deviceScene();
    frame();
    // The comparison is exact on purpose: a tolerance would hide a step done in double precision.
    EXPECT_EQ(Device_Size::ScreenHeightInInches, c.height);
    EXPECT_EQ(Device_Size::ScreenWidthInInches, c.width);
    // The label shows seven significant digits without trailing zeros, so 138.175995 appears as
    // 138.176.
    EXPECT_EQ(component<Text>("test").text, c.label);
}

INSTANTIATE_TEST_SUITE_P(Displays, DeviceScreenTest,
                         ::testing::Values(
                             // 6 in × 2.54 × 49.5 and 2.7 in × 2.54 × 27.2.
                             ScreenCase{"phone", 2400, 1080, 400, 400, 754.380005f, 186.537598f,
                                        "Height: 754.38\nWidth: 186.5376"},
                             // Here double arithmetic would give 169.195114: every step must round to float.
                             ScreenCase{"float rounding", 1920, 1080, 441, 441, 547.395935f, 169.195099f,
                                        "Height: 547.3959\nWidth: 169.1951"},
                             // Each axis uses its own density.
                             ScreenCase{"density per axis", 1000, 1000, 500, 250, 502.919983f, 138.175995f,
                                        "Height: 502.92\nWidth: 138.176"}),
                         CaseName());

TEST_F(DeviceTest, AWorldLabelServesAsWell) {
    bridge.metrics = display(2400, 1080, 400, 400);
    // The same figures and text are expected when the label is a TextMesh instead of a Text.
    deviceScene("TextMesh");
    frame();
    EXPECT_EQ(component<TextMesh>("test").text, "Height: 754.38\nWidth: 186.5376");
}

// The figures must be stored even though the label lookup fails, so other code can still read
// them.
TEST_F(DeviceTest, WithoutALabelTheFiguresAreStillKeptAndTheGapReported) {
    bridge.metrics = display(2400, 1080, 400, 400);
    deviceScene(nullptr);
    frame();
    EXPECT_EQ(Device_Size::ScreenHeightInInches, 754.380005f);
    EXPECT_EQ(Log::errorCount(), 1u);
    EXPECT_TRUE(Log::containsError("\"test\""));
}

// The bridge's metrics stay empty here. The height must remain at its initial zero and the label
// blank, with one error logged.
TEST_F(DeviceTest, WithoutMetricsNothingChangesButAnErrorLine) {
    deviceScene();
    frame();
    EXPECT_EQ(Device_Size::ScreenHeightInInches, 0.0f);
    EXPECT_EQ(component<Text>("test").text, "");
    EXPECT_EQ(Log::errorCount(), 1u);
    EXPECT_TRUE(Log::containsError("Device"));
}

TEST_F(DeviceTest, TheDesktopStandInReportsTheWindow) {
    // With no bridge set, the metrics come from the Screen values: 720 / 96 is 7.5 in, giving
    // about 942.98. The expected value uses float factors in the same order so that the rounding
    // agrees.
    AndroidBridge::set(nullptr);
    Screen::setSize(1280, 720);
    Screen::setDpi(96);
    deviceScene();
    frame();
    EXPECT_EQ(Device_Size::ScreenHeightInInches, 720.0f / 96.0f * 2.54f * 49.5f);
    Screen::reset();
}

struct PlatformCase {
    const char* name;
    bool mobile;
    int expected;
};

class FrameRateTest : public DeviceTest, public ::testing::WithParamInterface<PlatformCase> {};

TEST_P(FrameRateTest, OnlyAMobilePlatformAsksForThreeHundredFramesPerSecond) {
    const PlatformCase& c = GetParam();
    // Starting from 50 tells an untouched rate apart from a requested one: desktop must keep 50,
    // mobile must change to 300.
    Application::setTargetFrameRate(50);
    Application::setMobilePlatform(c.mobile);
    GameObject::create("Boot")->addComponent<FPS60>();
    // Checked before any frame runs, because the request must already be made when the component
    // is added.
    EXPECT_EQ(Application::targetFrameRate(), c.expected);  // at creation
    frame();
    EXPECT_EQ(Application::targetFrameRate(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Platforms, FrameRateTest,
                         ::testing::Values(PlatformCase{"mobile", true, 300},
                                           PlatformCase{"desktop", false, 50}),
                         CaseName());

}  // namespace
}  // namespace sky::test
