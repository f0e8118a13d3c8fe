/*
 * Exercises the link guard, the screen values, the reachability and frame rate settings, and the
 * desktop bridge that keeps an id on disk. Much of the state involved is static and outlives a
 * test, so the fixture installs a recording opener and a two-entry link table beforehand and
 * resets them afterwards, while tests that touch the screen or the time reset those themselves.
 * Refusals are read back from the log, which the fixture clears first. The bridge test stands
 * outside the fixture and works in a temporary folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Core.h"
#include "engine/platform/Platform.h"

namespace sky {
namespace {

struct RecordingOpener : UrlOpener {
    std::vector<std::string> opened;
    bool open(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
};

class ApplicationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::setPrinting(false);
        Log::clear();
        // The opener is a member of the fixture, so TearDown has to unset it before the fixture is
        // destroyed, or a dangling pointer would remain.
        Application::setUrlOpener(&opener);
        Application::reset();
        Application::setLinks(
            {{"rate", "https://store.example/skyroute"}, {"privacy", "https://example.org/p"}});
    }
    void TearDown() override {
        Application::setUrlOpener(nullptr);
        Application::reset();
        Log::setPrinting(true);
    }
    RecordingOpener opener;
};

TEST_F(ApplicationTest, UrlGuardOpensOnlyHttpsAddressesOfTheLinkTable) {
    struct Case {
        const char* url;
        bool opens;
        const char* why;
    };
    // Several refused rows begin with an address that is in the table, such as the one ending in
    // "/../evil", so comparing prefixes alone would let them through.
    const Case cases[] = {
        {"https://store.example/skyroute", true, ""},
        {"https://example.org/p", true, ""},
        {"https://store.example/skyroute/../evil", false, "not in the link table"},
        {"https://evil.example/", false, "not in the link table"},
        {"http://store.example/skyroute", false, "only https://"},
        {"file:///etc/passwd", false, "only https://"},
        {"javascript:alert(1)", false, "only https://"},
        {"https://store.example/skyroute; rm -rf /", false, "not in the link table"},
        {"", false, "only https://"},
    };
    for (const Case& c : cases) {
        // Both records start empty for each row; otherwise an error left by an earlier row could
        // satisfy the check on the reason.
        Log::clear();
        opener.opened.clear();
        EXPECT_EQ(Application::openUrl(c.url), c.opens) << c.url;
        EXPECT_EQ(opener.opened.size(), c.opens ? 1u : 0u) << c.url;
        if (!c.opens) {
            EXPECT_TRUE(Log::containsError(c.why)) << c.url;
        }
    }
}

TEST_F(ApplicationTest, LinkKeysComeFromTheTable) {
    EXPECT_EQ(Application::link("rate"), "https://store.example/skyroute");
    EXPECT_EQ(Application::link("nope"), "");
    EXPECT_TRUE(Log::containsError("no link \"nope\""));
}

TEST_F(ApplicationTest, ScreenRefusesImpossibleSizes) {
    Screen::reset();
    Screen::setSize(800, 600);
    Screen::setSize(0, 600);
    Screen::setSize(800, -1);
    Screen::setDpi(0);
    EXPECT_EQ(Screen::width(), 800);
    EXPECT_EQ(Screen::height(), 600);
    EXPECT_FLOAT_EQ(Screen::dpi(), 96);
    // One error for each refused call: zero width, negative height and zero dpi.
    EXPECT_EQ(Log::errorCount(), 3u);
    Screen::reset();
}

TEST_F(ApplicationTest, ReachabilityOverrideAndTargetFrameRateReachTime) {
    Application::setReachabilityOverride(NetworkReachability::NotReachable);
    EXPECT_EQ(Application::internetReachability(), NetworkReachability::NotReachable);
    Application::setTargetFrameRate(300);
    EXPECT_EQ(Time::targetFrameRate(), 300);
    Time::reset();
}

TEST(DesktopAndroidBridge, KeepsOneRandomIdPerDataFolderAndReportsTheScreen) {
    const auto dir = std::filesystem::temp_directory_path() / ("sky_bridge_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::string first;
    {
        // The inner scope ends the first bridge before the next is built, so the matching id has
        // to come from the folder and not from a live object.
        DesktopAndroidBridge bridge(dir);
        first = bridge.secureAndroidId().value();
    }
    EXPECT_EQ(first.size(), 16u);
    EXPECT_EQ(first.find_first_not_of("0123456789abcdef"), std::string::npos);
    DesktopAndroidBridge again(dir);
    EXPECT_EQ(again.secureAndroidId().value(), first);

    // A damaged id file is replaced by a fresh id rather than passed on.
    { std::ofstream(dir / "device_id", std::ios::trunc) << "not an id\n"; }
    DesktopAndroidBridge repaired(dir);
    const std::string fresh = repaired.secureAndroidId().value();
    EXPECT_EQ(fresh.size(), 16u);
    EXPECT_NE(fresh, "not an id");

    // The bridge already exists when the size changes, so the metrics must be read from the screen
    // at the time of the call.
    Screen::setSize(2400, 1080);
    Screen::setDpi(400);
    const DisplayMetrics m = repaired.displayMetrics().value();
    EXPECT_EQ(m.heightPixels, 1080);
    EXPECT_EQ(m.widthPixels, 2400);
    EXPECT_FLOAT_EQ(m.xdpi, 400);
    Screen::reset();
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace sky
