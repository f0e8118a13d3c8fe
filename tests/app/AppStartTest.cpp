/*
 * Checks how a run starts and how its first scene is chosen, when changed preferences reach the
 * disk, what an error message must name and what a new start resets. AppTest has already started a
 * run on the fixture content before a test body begins, without loading a scene. A test that needs
 * other settings changes a copy of `options`, or `options` itself, and calls startApp again in the
 * same process. Results are read back from class-wide state such as SceneManager, Prefs,
 * Application and Log, so a test has to put that state in place before the call it checks.
 */
#include <fstream>

#include "app/AppStart.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Application.h"
#include "engine/ui/UiScreen.h"
#include "tests/app/AppTest.h"

namespace sky {
namespace {

// Parsing runs with exceptions off: a missing or malformed file gives a discarded value here
// instead of a parse exception.
Json readJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    return Json::parse(in, nullptr, false);
}

TEST_F(AppTest, TheFirstSceneDefaultsToBuildIndexZero) {
    // An empty text is also what the command line leaves when no --scene is given.
    load("");
    EXPECT_EQ(SceneManager::activeScene().name, "Start");
    EXPECT_EQ(SceneManager::activeScene().buildIndex, 0);
}

TEST_F(AppTest, TheFirstSceneMayBeANameAnIndexOrAFile) {
    load("Second");
    EXPECT_EQ(SceneManager::activeScene().name, "Second");
    // Digits are taken as a build index, so "2" gives the scene at index 2 of the fixture's build
    // list, not a scene of that name.
    load("2");
    EXPECT_EQ(SceneManager::activeScene().name, "Probe");
    load((fixtureContent() / "scenes" / "Second.json").string());
    EXPECT_EQ(SceneManager::activeScene().name, "Second");
}

TEST_F(AppTest, ASceneChangeSavesChangedPreferences) {
    load("");
    Prefs::setInt("p_Cash", 13000);
    SceneManager::load("Second");
    // The check waits for one frame, so a change that is carried out by the frame rather than by
    // load() has happened by then.
    Runtime::frame(1 / 60.f);
    ASSERT_EQ(SceneManager::activeScene().name, "Second");
    // The fallback 0 differs from 13000, so a key missing from the file fails the test.
    EXPECT_EQ(readJson(options.prefs).value("p_Cash", 0), 13000);
    EXPECT_FALSE(Prefs::isDirty());
}

TEST_F(AppTest, FinishingSavesChangedPreferences) {
    Prefs::setString("pilot", "Ada");
    // No scene was changed since the preference was set, so this call has to be what writes it.
    EXPECT_TRUE(finishApp());
    EXPECT_EQ(readJson(options.prefs).value("pilot", ""), "Ada");
}

TEST_F(AppTest, ABrokenSceneNamesFileObjectAndField) {
    std::string error;
    EXPECT_FALSE(loadFirstScene((fixtureContent() / "broken" / "BadTransform.json").string(), error));
    EXPECT_NE(error.find("BadTransform.json"), std::string::npos) << error;
    EXPECT_NE(error.find("Ground/Pole"), std::string::npos) << error;
    EXPECT_NE(error.find("position"), std::string::npos) << error;
    EXPECT_TRUE(SceneManager::takeLoadFailure().empty());  // reported once, by the caller
}

TEST_F(AppTest, AnUnusablePreferencesPathIsRefused) {
    AppOptions bad = options;
    // Asking again gives the same folder that held the set-up's prefs.json, emptied and created
    // anew, so the path exists but is a directory.
    bad.prefs = testFolder();  // a folder
    std::string error;
    EXPECT_FALSE(startApp(bad, input, error));
    EXPECT_TRUE(error.starts_with("--prefs: ")) << error;
    EXPECT_NE(error.find(bad.prefs.string()), std::string::npos) << error;
}

TEST_F(AppTest, WithoutABuildListOnlySceneFilesLoad) {
    AppOptions bare = options;
    bare.content = fixtureContent() / "broken";  // no build.json there
    std::string error;
    ASSERT_TRUE(startApp(bare, input, error)) << error;
    // The default scene is looked up in the build list, so it cannot be found here, while a scene
    // given as a file below needs no list.
    EXPECT_FALSE(loadFirstScene("", error));
    EXPECT_NE(error.find("build"), std::string::npos) << error;
    error.clear();
    EXPECT_TRUE(loadFirstScene((fixtureContent() / "scenes" / "Second.json").string(), error)) << error;
}

TEST_F(AppTest, EachStartIsAFreshRun) {
    load("Probe");
    Runtime::frame(1 / 60.f);
    // Set by hand to a value that is not the start value, so the 0 below must come from the
    // restart.
    ProbeCounter::total = 9;
    std::string error;
    ASSERT_TRUE(startApp(options, input, error)) << error;
    EXPECT_TRUE(Runtime::objects().empty());
    EXPECT_EQ(ProbeCounter::total, 0);
    // startApp leaves no scene active; that takes a loadFirstScene after it.
    EXPECT_EQ(SceneManager::activeScene().name, "");
}

// The UI lays itself out for the screen it is drawn on; a UI left at the default size is drawn off the
// edges of a smaller screen and answers taps where its buttons are not.
TEST_F(AppTest, TheUiTakesTheScreenSize) {
    // 1280x720 is the default size and comes last, after 2400x1080, so it passes only if a start
    // sets the size again even when it is the default.
    for (const ScreenSize size : {ScreenSize{640, 360}, ScreenSize{2400, 1080}, ScreenSize{1280, 720}}) {
        options.size = size;
        std::string error;
        ASSERT_TRUE(startApp(options, input, error)) << error;
        EXPECT_EQ(Screen::width(), size.width);
        EXPECT_EQ(UiScreen::width(), size.width);
        EXPECT_EQ(UiScreen::height(), size.height);
    }
}

TEST_F(AppTest, AHeadlessRunLogsLinksInsteadOfOpeningThem) {
    const std::filesystem::path content = testFolder() / "content";
    std::filesystem::create_directories(content);
    std::filesystem::copy_file(fixtureContent() / "build.json", content / "build.json");
    // The temporary stream closes at the end of the statement, so the file is complete before
    // startApp reads it.
    std::ofstream(content / "links.json") << R"({"privacy": "https://example.org/p"})";
    AppOptions headless = options;
    headless.content = content;
    headless.headless = true;
    std::string error;
    ASSERT_TRUE(startApp(headless, input, error)) << error;
    // Cleared after the start, so the last line checked below comes from openUrl and not from
    // starting up.
    Log::clear();
    // Reports success although nothing is opened: the address is in the link table, and headless
    // only replaces the opening with a log line.
    EXPECT_TRUE(Application::openUrl("https://example.org/p"));
    ASSERT_FALSE(Log::lines().empty());
    EXPECT_EQ(Log::lines().back().text, "PLATFORM: headless, not opening https://example.org/p");
    EXPECT_FALSE(Application::openUrl("https://example.org/elsewhere")) << "the guard still applies";
}

TEST_F(AppTest, TheLinkTableComesFromTheContentFolder) {
    // A content folder of its own: the build list of the fixtures and a links.json written here.
    const std::filesystem::path content = testFolder() / "content";
    std::filesystem::create_directories(content);
    std::filesystem::copy_file(fixtureContent() / "build.json", content / "build.json");
    AppOptions withLinks = options;
    withLinks.content = content;

    struct Case {
        const char* what;
        const char* file;  // nullptr: no links.json
        bool starts;
        const char* privacy;  // the link "privacy" afterwards
    };
    const Case cases[] = {
        {"no file, no links", nullptr, true, ""},
        {"addresses by key", R"({"privacy": "https://example.org/p", "more": "https://example.org/m"})", true,
         "https://example.org/p"},
        {"not an object", R"(["https://example.org/p"])", false, ""},
        {"an address that is not a text", R"({"privacy": 3})", false, ""},
        {"truncated", R"({"privacy": "https://exa)", false, ""},
        // Which of the two would be opened must not be left to the parser.
        {"a key given twice", R"({"privacy": "https://example.org/p", "privacy": "https://example.org/q"})",
         false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes what the case before wrote; a file that is not there is no error.
        std::filesystem::remove(content / "links.json");
        if (c.file) std::ofstream(content / "links.json") << c.file;
        // A leftover link must not survive a start: the case without a links.json expects an empty
        // address, so the old table has to be replaced even when there is no file.
        Application::setLinks({{"privacy", "https://stale.example.org"}});
        std::string error;
        EXPECT_EQ(startApp(withLinks, input, error), c.starts) << error;
        // For a refused start only the message is checked; the case's `privacy` is not read.
        if (c.starts) {
            EXPECT_EQ(Application::link("privacy"), c.privacy);
        } else {
            EXPECT_NE(error.find("links.json"), std::string::npos) << error;
        }
    }
}

}  // namespace
}  // namespace sky
