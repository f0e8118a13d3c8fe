// The main menu's panels, modes, return from a level, sound switch, links and the level lists.
#include "tests/game/menus/MainMenuFixture.h"

namespace sky::test {

// Walks through the main menu's panels by calling its handlers and checks the panels, stored keys,
// clicks and opened links that result. The stored mode steers several paths: where a return from a
// level leads, which preview is shown and what the start button opens. Handlers swap panels at
// once, whereas the cash label, the sound marker and the level lists need a frame. A level list
// also needs its panel shown before that frame. Clicks are recorded only while "Sounds_on" is 1,
// so tests that count them store it first.
TEST_F(MainMenuTest, ReturnFromALevelOpensTheNextStepOfItsMode) {
    struct Case {
        int mode;
        const char* progressKey;
        int progress;
        std::vector<const char*> opened;
    };
    // Each mode is tried on both sides of its last level: 15 missions, 10 training levels, 8
    // rescues. Below that number the mode's next step opens, which for missions is the aircraft
    // selection and not the list. At that number the mode choice opens instead.
    const Case cases[] = {
        {keys::ModeMissions, keys::RedCircle, 14, {"UI/Selection", "Environment"}},
        {keys::ModeMissions, keys::RedCircle, 15, {"UI/Modes"}},
        {keys::ModeTraining, keys::T_RedCircle, 9, {"UI/Training"}},
        {keys::ModeTraining, keys::T_RedCircle, 10, {"UI/Modes"}},
        {keys::ModeRescue, keys::R_RedCircle, 7, {"UI/Rescue"}},
        {keys::ModeRescue, keys::R_RedCircle, 8, {"UI/Modes"}},
    };
    const std::vector<const char*> panels = {"UI/Selection", "Environment", "UI/Modes",
                                             "UI/Training",  "UI/Rescue",   "UI/Missions"};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.progressKey) + " = " + std::to_string(c.progress));
        Prefs::setInt(keys::ModeSelection, c.mode);
        Prefs::setInt(c.progressKey, c.progress);
        // The static flag marks a return from a level. The first frame inside load() acts on it
        // and clears it, so it must be set before loading.
        GameManager_AP::IsHelipnl = true;
        load();
        EXPECT_FALSE(GameManager_AP::IsHelipnl);
        EXPECT_FALSE(shown("UI/Title"));
        // All six panels are compared, so one that opens without being expected also fails.
        for (const char* p : panels) {
            const bool expected = std::find_if(c.opened.begin(), c.opened.end(), [&](const char* q) {
                                      // Compared as strings, because comparing two const char
                                      // pointers would compare addresses and not text.
                                      return std::string(q) == p;
                                  }) != c.opened.end();
            EXPECT_EQ(shown(p), expected) << p;
        }
        restart();
    }
}

TEST_F(MainMenuTest, ReturnWithoutAModeKeepsTheTitle) {
    // No mode is stored, so there is no panel to return to, yet the flag is used up all the same.
    GameManager_AP::IsHelipnl = true;
    load();
    EXPECT_FALSE(GameManager_AP::IsHelipnl);
    EXPECT_TRUE(shown("UI/Title"));
    EXPECT_FALSE(shown("UI/Modes"));
}

TEST_F(MainMenuTest, WithoutAReturnTheTitleStays) {
    // A stored mode alone does not reopen its panels; that takes the return flag. The mode still
    // decides which of the two aircraft buttons is shown.
    Prefs::setInt(keys::ModeSelection, keys::ModeMissions);
    load();
    EXPECT_TRUE(shown("UI/Title"));
    EXPECT_FALSE(shown("UI/Selection"));
    EXPECT_FALSE(shown("UI/Status"));
    EXPECT_TRUE(shown("UI/Selection/HeliBtn"));
    EXPECT_FALSE(shown("UI/Selection/PlaneBtn"));
}

TEST_F(MainMenuTest, ModeButtonsStoreTheModeAndSwapPanels) {
    Prefs::setInt(keys::Sounds_on, 1);
    load();
    call("StartBtn");
    EXPECT_FALSE(shown("UI/Title"));
    EXPECT_TRUE(shown("UI/Modes"));
    call("MissionsMode");
    EXPECT_EQ(Prefs::getInt(keys::ModeSelection), keys::ModeMissions);
    EXPECT_FALSE(shown("UI/Modes"));
    EXPECT_TRUE(shown("UI/Missions"));
    call("LevelBackBtn");
    EXPECT_FALSE(shown("UI/Missions"));
    EXPECT_TRUE(shown("UI/Modes"));
    call("trainnyMode");
    EXPECT_EQ(Prefs::getInt(keys::ModeSelection), keys::ModeTraining);
    EXPECT_TRUE(shown("UI/Selection"));
    EXPECT_TRUE(shown("Environment"));
    // The second digit is the plane, which stands for aircraft 1 in training mode.
    EXPECT_EQ(previews(), "0100000");
    EXPECT_TRUE(shown("UI/Selection/PlaneBtn"));
    EXPECT_FALSE(shown("UI/Selection/HeliBtn"));
    // In training mode this opens the level list and no loading screen, unlike in missions mode.
    call("Heli_StartBtn");
    EXPECT_FALSE(shown("UI/Selection"));
    EXPECT_TRUE(shown("UI/Training"));
    EXPECT_FALSE(shown("UI/Loading"));
    // Five handlers were called, each with one click.
    EXPECT_EQ(plays("Click"), 5);
}

TEST_F(MainMenuTest, StartButtonOfMissionsOpensTheLoadingScreen) {
    // The mode alone makes the difference here: the same handler now opens the loading screen
    // together with the mission list.
    Prefs::setInt(keys::ModeSelection, keys::ModeMissions);
    load();
    setShown("UI/Selection", true);
    call("Heli_StartBtn");
    EXPECT_TRUE(shown("UI/Loading"));
    EXPECT_TRUE(shown("UI/Missions"));
    EXPECT_FALSE(shown("UI/Selection"));
}

TEST_F(MainMenuTest, RescueModeClicksTwiceAndOpensTheLoadingScreen) {
    Prefs::setInt(keys::Sounds_on, 1);
    load();
    call("RescueMode");
    EXPECT_EQ(Prefs::getInt(keys::ModeSelection), keys::ModeRescue);
    EXPECT_TRUE(shown("UI/Status"));
    EXPECT_TRUE(shown("UI/Rescue"));
    EXPECT_TRUE(shown("UI/Loading"));
    // Both clicks come from the single RescueMode call.
    EXPECT_EQ(plays("Click"), 2);
}

TEST_F(MainMenuTest, NewLevelsIsKeptAtLeastOne) {
    for (int stored : {0, -3}) {
        SCOPED_TRACE(stored);
        load();
        EXPECT_EQ(Prefs::getInt(keys::NewLevels), 1) << "written on the first frame of a fresh install";
        // Stored after loading, so the correction is shown to happen on a later frame too, and not
        // just at the start.
        Prefs::setInt(keys::NewLevels, stored);
        frame();
        EXPECT_EQ(Prefs::getInt(keys::NewLevels), 1);
        restart();
    }
    // Only values below 1 are replaced; a valid mission number survives loading.
    Prefs::setInt(keys::NewLevels, 7);
    load();
    EXPECT_EQ(Prefs::getInt(keys::NewLevels), 7);
}

TEST_F(MainMenuTest, CashLabelShowsTheStoredBalance) {
    load();
    EXPECT_EQ(object("UI/Coins")->getComponent<Text>()->text, "0");
    // The label follows the store on the next frame and shows the plain number without separators.
    Prefs::setInt(keys::p_Cash, 13000);
    frame();
    EXPECT_EQ(object("UI/Coins")->getComponent<Text>()->text, "13000");
}

TEST_F(MainMenuTest, SoundSwitchChangesPreviewsOnlyWhenAlreadyInPosition) {
    load();
    AudioSource* engine = object("Sounds/Engine3")->getComponent<AudioSource>();
    // Switched off by hand as a tell-tale: it comes back on only when the handler really applies
    // the sound state to the preview engines.
    engine->setEnabled(false);

    // Off → on: stored, but no click and the previews stay as they are; the marker follows next frame.
    call("SoundOn");
    EXPECT_EQ(Prefs::getInt(keys::Sounds_on), 1);
    EXPECT_EQ(plays("Click"), 0);
    EXPECT_FALSE(engine->enabled());
    EXPECT_FALSE(shown("UI/SoundMarker"));
    frame();
    EXPECT_TRUE(shown("UI/SoundMarker"));

    // "Sounds_on" is already 1 now, so this second call takes the other path: it clicks and
    // enables the engine sources.
    call("SoundOn");
    EXPECT_EQ(plays("Click"), 1);
    EXPECT_TRUE(engine->enabled());

    // Here the first call only stores 0. The marker follows on the next frame, and it takes a
    // second SoundOff to disable the engine.
    call("SoundOff");
    EXPECT_EQ(Prefs::getInt(keys::Sounds_on), 0);
    EXPECT_TRUE(engine->enabled());
    EXPECT_TRUE(shown("UI/SoundMarker"));
    frame();
    EXPECT_FALSE(shown("UI/SoundMarker"));
    call("SoundOff");
    EXPECT_FALSE(engine->enabled());
}

TEST_F(MainMenuTest, LinksOpenOnlyWhileOnline) {
    Prefs::setInt(keys::Sounds_on, 1);
    Application::setLinks({{"developer", "https://store.example.test/developer"},
                           {"game", "https://store.example.test/skyroute"},
                           {"privacy", "https://example.test/privacy"}});
    Application::setReachabilityOverride(NetworkReachability::NotReachable);
    load();
    for (const char* m : {"MoreGames", "RateUs", "PrivacyPolicy"}) call(m);
    EXPECT_TRUE(urls.opened.empty());
    // The click does not depend on the connection: three handlers give three clicks although
    // nothing was opened.
    EXPECT_EQ(plays("Click"), 3);

    // Mobile data counts as online just as well.
    Application::setReachabilityOverride(NetworkReachability::ReachableViaCarrierDataNetwork);
    for (const char* m : {"MoreGames", "RateUs", "PrivacyPolicy"}) call(m);
    // The order follows the calls: MoreGames opens "developer", RateUs opens "game" and
    // PrivacyPolicy opens "privacy".
    const std::vector<std::string> expected = {"https://store.example.test/developer",
                                               "https://store.example.test/skyroute",
                                               "https://example.test/privacy"};
    EXPECT_EQ(urls.opened, expected);
}

TEST_F(MainMenuTest, SmallPanelsOpenAndClose) {
    load();
    call("Setting_Btn");
    EXPECT_TRUE(shown("UI/Settings"));
    call("SettingBackBtn");
    EXPECT_FALSE(shown("UI/Settings"));
    call("QuitBtn");
    EXPECT_TRUE(shown("UI/Quit"));
    call("NoBtn");
    EXPECT_FALSE(shown("UI/Quit"));
    // Checked before YesBtn to show that opening and closing the quit panel requests nothing.
    // YesBtn only sets a request, so the test can go on using the menu afterwards.
    EXPECT_FALSE(Application::quitRequested());
    call("YesBtn");
    EXPECT_TRUE(Application::quitRequested());
    call("ShopBtn");
    EXPECT_FALSE(shown("UI/Title"));
    call("ShopBtn_back");
    EXPECT_TRUE(shown("UI/Title"));
}

TEST_F(MainMenuTest, MissionListEnablesCompletedMissionsAndTheNextOne) {
    struct Case {
        int completed;
        const char* enabled;
        int marker;
    };
    // With n missions completed the first n + 1 buttons are enabled, up to 15, so 4 gives five.
    // Marker and card use index n, counted from 0. For 15 this is still index 15, while 40 enables
    // every button but shows no marker, written as -1.
    const Case cases[] = {
        {0, "100000000000000", 0},
        {4, "111110000000000", 4},
        {15, "111111111111111", 15},
        {40, "111111111111111", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.completed);
        Prefs::setInt(keys::RedCircle, c.completed);
        load();
        // The list does its work once its panel is shown and a frame has run, so the progress key
        // has to be stored before this point.
        setShown("UI/Missions", true);
        frame();
        EXPECT_EQ(enabledButtons("UI/Missions/M", 15), c.enabled);
        EXPECT_FALSE(shown("UI/Missions/Play"));
        // Goes past the 15 missions to index 19, so that a stray marker or card beyond the list is
        // noticed.
        for (int k = 0; k < 20; ++k) {
            EXPECT_EQ(shown("UI/Missions/Red" + std::to_string(k)), k == c.marker) << k;
            EXPECT_EQ(shown("UI/Missions/Card" + std::to_string(k)), k == c.marker) << k;
        }
        // The list only reads its progress, and even the out-of-range 40 is left as stored.
        EXPECT_EQ(Prefs::getInt(keys::RedCircle), c.completed);
        restart();
    }
}

TEST_F(MainMenuTest, OnlyTrainingAndRescueListsFollowLaterProgress) {
    Prefs::setInt(keys::T_RedCircle, 3);
    load();
    for (const char* p : {"UI/Missions", "UI/Training", "UI/Rescue"}) setShown(p, true);
    frame();
    EXPECT_EQ(enabledButtons("UI/Training/T", 10), "1111000000");
    EXPECT_EQ(Prefs::getInt(keys::T_RedCircle), 3);
    EXPECT_TRUE(shown("UI/Training/Red3"));
    EXPECT_EQ(enabledButtons("UI/Rescue/R", 8), "10000000");
    EXPECT_TRUE(shown("UI/Rescue/Red0"));

    // All three keys change after the lists have started. Missions keep their single button, while
    // training goes to 5 + 1 buttons and rescue to 2 + 1.
    Prefs::setInt(keys::RedCircle, 2);
    Prefs::setInt(keys::T_RedCircle, 5);
    Prefs::setInt(keys::R_RedCircle, 2);
    frame();
    EXPECT_EQ(enabledButtons("UI/Missions/M", 15), "100000000000000");
    EXPECT_EQ(enabledButtons("UI/Training/T", 10), "1111110000");
    EXPECT_EQ(enabledButtons("UI/Rescue/R", 8), "11100000");
    EXPECT_TRUE(shown("UI/Training/Red3")) << "the marker is placed once";

    // No list ever disables a button.
    Prefs::setInt(keys::T_RedCircle, 0);
    frame();
    EXPECT_EQ(enabledButtons("UI/Training/T", 10), "1111110000");
}

TEST_F(MainMenuTest, LevelHandlersStoreTheChoiceAndLogIt) {
    load();
    for (const char* p : {"UI/Missions", "UI/Training"}) setShown(p, true);
    // The frame lets the lists of the shown panels start, which the use of unlocking::instance
    // below relies on.
    frame();
    call("Missions_mode", Arg::ofInt(7));
    EXPECT_EQ(Prefs::getInt(keys::NewLevels), 7);
    EXPECT_TRUE(shown("UI/Missions/Play"));
    EXPECT_TRUE(Log::contains("Select Level Name is  7------- Missions_mode"));
    // An ASSERT and not an EXPECT, because the next line dereferences the instance.
    ASSERT_TRUE(unlocking::instance);
    unlocking::instance->Color_CrntLevel();
    // The chosen mission 7 is marked at index 6, since the markers count from 0.
    EXPECT_EQ(row("UI/Missions/Red", 0, 19), "00000010000000000000");

    call("Trainning_mode", Arg::ofInt(4));
    EXPECT_EQ(Prefs::getInt(keys::T_NewLevels), 4);
    EXPECT_TRUE(shown("UI/Training/Play"));
    EXPECT_TRUE(Log::contains("Select Level Name is  4------- Trainning_mode"));

    // Takes no level argument, unlike the other two handlers, and works from the stored key: it
    // ends as 1 when the test has stored nothing, and a stored 4 is kept.
    call("Rescue_mode");
    EXPECT_EQ(Prefs::getInt(keys::R_NewLevels), 1);
    EXPECT_TRUE(Log::contains("Select Level Name is  1------- Rescue_mode"));
    Prefs::setInt(keys::R_NewLevels, 4);
    call("Rescue_mode");
    EXPECT_EQ(Prefs::getInt(keys::R_NewLevels), 4);
    EXPECT_TRUE(Log::contains("Select Level Name is  4------- Rescue_mode"));
}

}  // namespace sky::test
