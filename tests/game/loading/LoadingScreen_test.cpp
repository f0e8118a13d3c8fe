// The loading screen: its bar, the scene it picks by mode and level number, and the alert OK button.
#include <filesystem>
#include <optional>

#include "engine/audio/AudioClip.h"
#include "tests/game/loading/LoadingFixture.h"

namespace sky::test {
namespace {

class LoadingScreenTest : public LoadingTest {
  protected:
    // Looked up on every call, and the lookup throws once another scene has replaced the loading
    // screen, so tests use these only while that screen is up.
    Loadings& screen() { return component<Loadings>("Canvas/LoadingPanel"); }
    Image& bar() { return component<Image>("Canvas/LoadingPanel/Bar"); }
};

struct TableRow {
    const char* name;
    // An empty value leaves the key out of the preferences, which is a different case from a
    // stored 0.
    std::optional<int> mode, newLevels, tNewLevels, rNewLevels;
    const char* scene;  // nullptr: the loading screen stays
};

void storeIfGiven(const char* key, const std::optional<int>& value) {
    if (value) Prefs::setInt(key, *value);
}

// GoogleTest finds this by argument type and shows the row's name in its messages instead of the
// raw bytes of the struct.
void PrintTo(const TableRow& r, std::ostream* os) {
    *os << r.name;
}

class LoadingScreenTableTest : public LoadingScreenTest, public ::testing::WithParamInterface<TableRow> {};

// The keys are stored before the scene opens. The bar needs 2 seconds, so 2.2 leaves a margin for
// the load, which follows on a later frame.
TEST_P(LoadingScreenTableTest, FullBarLoadsTheSceneOfTheModeAndLevel) {
    const TableRow& row = GetParam();
    storeIfGiven(keys::ModeSelection, row.mode);
    storeIfGiven(keys::NewLevels, row.newLevels);
    storeIfGiven(keys::T_NewLevels, row.tNewLevels);
    storeIfGiven(keys::R_NewLevels, row.rNewLevels);
    open("LoadingScreen");
    runUntil(2.2);
    if (row.scene) {
        EXPECT_EQ(sceneName(), row.scene);
        // The scene's own object has to exist too, so a changed scene name without its content
        // does not pass.
        EXPECT_NE(find(std::string("In ") + row.scene), nullptr);
    } else {
        EXPECT_EQ(sceneName(), "LoadingScreen");
        // Staying only counts if the bar is full; otherwise the screen might simply not have
        // reached its decision yet.
        EXPECT_GE(screen().currentamount, 100);
        EXPECT_FLOAT_EQ(bar().fillAmount(), 1);
    }
}

// Mode 2 goes by NewLevels, mode 1 by T_NewLevels and mode 3 by R_NewLevels. Rows such as
// Training5 put different numbers in the other keys, so reading the wrong one picks another scene.
// The level numbers sit at the edges of the ranges: 2 and 7 share a scene, as do 8 and 15, and 16
// goes to the main menu.
INSTANTIATE_TEST_SUITE_P(Modes, LoadingScreenTableTest,
                         ::testing::Values(TableRow{"Mission1", 2, 1, {}, {}, "Levl1_Final"},
                                           TableRow{"Mission2", 2, 2, {}, {}, "Levl3.3 Final"},
                                           TableRow{"Mission7", 2, 7, {}, {}, "Levl3.3 Final"},
                                           TableRow{"Mission8", 2, 8, {}, {}, "Levl4.3 Final 1"},
                                           TableRow{"Mission15", 2, 15, {}, {}, "Levl4.3 Final 1"},
                                           TableRow{"Mission16", 2, 16, {}, {}, "MainMenu"},
                                           TableRow{"Mission0", 2, 0, {}, {}, nullptr},
                                           TableRow{"MissionNegative", 2, -4, {}, {}, nullptr},
                                           TableRow{"MissionReadsItsOwnKey", 2, {}, 3, 3, nullptr},
                                           TableRow{"Training1", 1, {}, 1, {}, "Level1NewMode"},
                                           TableRow{"Training5", 1, 9, 5, 2, "Level5NewMode"},
                                           TableRow{"Training10", 1, {}, 10, {}, "Level10NewMode"},
                                           TableRow{"Training11", 1, {}, 11, {}, "MainMenu"},
                                           TableRow{"TrainingAbsent", 1, 4, {}, {}, nullptr},
                                           TableRow{"Rescue1", 3, {}, {}, 1, "Rescue_Level7New2"},
                                           TableRow{"Rescue6", 3, {}, {}, 6, "Rescue_Level7New7"},
                                           TableRow{"Rescue7", 3, {}, {}, 7, "Rescue_Level7New8"},
                                           TableRow{"Rescue8", 3, {}, {}, 8, "Rescue_Level7New8"},
                                           TableRow{"Rescue9", 3, {}, {}, 9, "MainMenu"},
                                           TableRow{"Rescue0", 3, 5, 5, 0, nullptr},
                                           TableRow{"ModeAbsent", {}, 1, 1, 1, nullptr},
                                           TableRow{"Mode0", 0, 1, 1, 1, nullptr},
                                           TableRow{"Mode4", 4, 1, 1, 1, nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoadingScreenTest, Speed50LoadsAfterTwoSeconds) {
    Prefs::setInt(keys::ModeSelection, 2);
    Prefs::setInt(keys::NewLevels, 1);
    open("LoadingScreen");
    frame();
    // At 50 units a second one frame adds about 0.83 of 100, so the bar shows about 0.0083.
    EXPECT_NEAR(bar().fillAmount(), 50 * kDt / 100, 1e-4);
    runUntil(1.0);
    EXPECT_NEAR(bar().fillAmount(), 0.5f, 0.01f);
    // This may overrun by one frame to about 1.987 seconds, where the amount is about 99.3 and
    // still short of loading.
    runUntil(1.97);
    EXPECT_EQ(sceneName(), "LoadingScreen");
    EXPECT_LT(screen().currentamount, 100);
    // Full within two frames of 2 s; the load replaces the scene at the start of the next frame.
    EXPECT_TRUE(framesUntilScene("Levl1_Final", 5));
    EXPECT_LE(Time::time(), 2.0 + 4 * kDt);
}

TEST_F(LoadingScreenTest, ALevelWhoseSceneFileIsMissingIsAskedForOncePerOpening) {
    // The fixture content without the scene of missions 2 to 7.
    const std::filesystem::path content = std::filesystem::path(::testing::TempDir()) / "loading-missing";
    // A run that was cut short may have left the folder behind, and copying onto existing files
    // would throw.
    std::filesystem::remove_all(content);
    std::filesystem::copy(std::filesystem::path(SKYROUTE_SOURCE_DIR) / "tests/fixtures/loading", content,
                          std::filesystem::copy_options::recursive);
    std::filesystem::remove(content / "scenes" / "Levl3.3 Final.json");
    // The build list was read in SetUp and still names the scene, so the request passes the list
    // and fails only at the file.
    Content::setRoot(content);
    // Without this, TearDown would fail the test over the very error lines it provokes.
    errorsExpected = true;
    Prefs::setInt(keys::ModeSelection, 2);
    Prefs::setInt(keys::NewLevels, 2);
    open("LoadingScreen");
    // The bar is full for about two of these four seconds. A single error shows that the load is
    // not asked for again on each of those frames.
    runUntil(4.0);
    EXPECT_EQ(sceneName(), "LoadingScreen");
    EXPECT_EQ(Log::errorCount(), 1u) << errorLines();
    EXPECT_NE(errorLines().find("Levl3.3 Final"), std::string::npos) << errorLines();

    GameObject& panel = screen().gameObject();
    panel.setActive(false);
    panel.setActive(true);  // opened again: the bar refills, then the scene is asked for again
    // The refill takes until about 6 seconds; the extra second again leaves time for a repeated
    // request to show up in the count.
    runUntil(7.0);
    EXPECT_EQ(Log::errorCount(), 2u) << errorLines();
    std::filesystem::remove_all(content);
}

TEST_F(LoadingScreenTest, BarStartsEmptyBeforeTheFirstFrame) {
    open("LoadingScreen");
    // A bar that kept this value would show at least 0.7 after the frame, far from the 0.0083
    // expected.
    bar().setFillAmount(0.7f);  // as the panel was drawn in the editor
    frame();
    EXPECT_NEAR(bar().fillAmount(), 50 * kDt / 100, 1e-4);
}

TEST_F(LoadingScreenTest, ReopeningAfterACompletedFillStartsFromEmpty) {
    open("LoadingScreen");  // no mode: the full bar stays
    runUntil(2.2);
    ASSERT_GE(screen().currentamount, 100);
    // Switches only the component and not its panel. The amount must be 0 before any frame runs,
    // so the reset belongs to the switching and not to the update.
    screen().setEnabled(false);
    screen().setEnabled(true);
    EXPECT_EQ(screen().currentamount, 0);
    frame();
    EXPECT_NEAR(bar().fillAmount(), 50 * kDt / 100, 1e-4);
}

TEST_F(LoadingScreenTest, HalfFilledBarGoesOnAfterReopening) {
    open("LoadingScreen");
    runUntil(1.0);
    const float before = screen().currentamount;
    GameObject& panel = object("Canvas/LoadingPanel");
    panel.setActive(false);
    // Half a second hidden would add 25 units if the bar kept filling. The amount has to be
    // unchanged on reopening, because only a completed fill starts over.
    frames(30);
    panel.setActive(true);
    EXPECT_EQ(screen().currentamount, before);
    frame();
    EXPECT_NEAR(screen().currentamount, before + 50 * kDt, 1e-3);
}

TEST_F(LoadingScreenTest, PausedBarHolds) {
    open("LoadingScreen");
    runUntil(0.5);
    const float before = screen().currentamount;
    Time::setTimeScale(0);
    // Two seconds at normal speed would fill the bar; with no game time passing, nothing is added
    // and the amounts match exactly.
    frames(120);
    EXPECT_EQ(screen().currentamount, before);
}

struct OkCase {
    const char* name;
    std::optional<int> soundsOn;
    bool clicks;
};

void PrintTo(const OkCase& c, std::ostream* os) {
    *os << c.name;
}

class LoadingScreenOkTest : public LoadingScreenTest, public ::testing::WithParamInterface<OkCase> {};

TEST_P(LoadingScreenOkTest, OkHidesEveryAlertPanelAndAcknowledges) {
    storeIfGiven(keys::Sounds_on, GetParam().soundsOn);
    open("LoadingScreen");
    AudioSource& click = component<AudioSource>("Canvas/LoadingPanel");
    // 4000 samples at 8000 a second last half a second, so a click that was started is still
    // playing when it is checked right after the call.
    click.clip = AudioClip::fromSamples("click", 1, 8000, std::vector<std::int16_t>(4000, 1200));
    frame();
    // Silence beforehand makes sure that any sound found later comes from the button.
    ASSERT_FALSE(click.isPlaying());
    // Called by its registered name, so the test also fails if the method is not registered for
    // such calls.
    screen().callMethod("OkBtn");
    for (int i = 1; i <= 6; ++i)
        EXPECT_FALSE(object("Canvas/Alerts/Plane" + std::to_string(i)).activeSelf()) << i;
    EXPECT_TRUE(Loadings::Alert);
    EXPECT_EQ(click.isPlaying(), GetParam().clicks);
}

// Only a stored 1 clicks. The value 2 shows that the check is for exactly 1 and not for anything
// other than zero, and an absent key counts as off.
INSTANTIATE_TEST_SUITE_P(Sound, LoadingScreenOkTest,
                         ::testing::Values(OkCase{"SoundsOn", 1, true}, OkCase{"SoundsOff", 0, false},
                                           OkCase{"SoundsAbsent", {}, false}, OkCase{"SoundsTwo", 2, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoadingScreenTest, OkWithMissingPanelsStillAcknowledges) {
    open("LoadingScreen");
    // The gap is in the middle, so Plane6 being hidden shows that the button carries on past a
    // missing panel instead of stopping there.
    Runtime::destroy(&object("Canvas/Alerts/Plane3"));
    frame();
    screen().OkBtn();
    EXPECT_TRUE(Loadings::Alert);
    EXPECT_FALSE(object("Canvas/Alerts/Plane6").activeSelf());
}

}  // namespace
}  // namespace sky::test
