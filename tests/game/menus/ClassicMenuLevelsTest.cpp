// The classic menu's level panel: first-run keys, unlocking, the fee texts, the two button groups
// and the entry-fee check before a level loads.
#include "tests/game/menus/ClassicMenuFixture.h"

namespace sky::test {

// Seeds stored keys and static switches, loads the menu scene, then drives the menu through its
// named handlers and reads back panels, labels, keys and recorded scene loads. What the menu reads
// while starting must be set before load(). A level button prepares the level panel, and
// load_level then acts on the level prepared last. Delayed effects are reached with runFor(),
// which is called on both sides of the expected moment. The table tests seed, load and restart()
// once per row, so that rows do not build on each other.
TEST_F(ClassicMenuTest, FirstRunWritesItsKeysAndOpensOnlyLevelOne) {
    // Set away from NeverSleep first, so that the later check proves that loading changed it.
    Screen::setSleepTimeout(Screen::SystemSetting);
    load();
    EXPECT_EQ(Prefs::getString(keys::AdStatus), "true");
    EXPECT_EQ(Prefs::getInt(keys::level_Unlocked), 1);
    // hasKey tells a stored 0 from a key that was never written.
    EXPECT_TRUE(Prefs::hasKey(keys::level_played));
    EXPECT_EQ(Prefs::getInt(keys::level_played), 0);
    EXPECT_EQ(Menu_Manager::instance.get(), menu);
    EXPECT_FALSE(Menu_Manager::isPlay);
    EXPECT_EQ(Screen::sleepTimeout(), Screen::NeverSleep);
    EXPECT_FALSE(shown("Store/ContainerSlider"));
    // Level 1 is prepared without the panel being opened.
    EXPECT_FALSE(shown("Levels"));
    EXPECT_EQ(label("Levels/Fee").text, "Level Price : 10000");

    // Level 1 lies within the unlocked count of 1, so Start shows. Level 2 is one beyond it, which
    // swaps Start for StartDisabled and adds the video offer.
    call("level1_Button");
    EXPECT_TRUE(shown("Levels/Start"));
    EXPECT_FALSE(shown("Levels/StartDisabled"));
    call("level2_Button");
    EXPECT_FALSE(shown("Levels/Start"));
    EXPECT_TRUE(shown("Levels/StartDisabled"));
    EXPECT_TRUE(shown("Levels/VideoPanel"));
    EXPECT_EQ(label("Levels/LevelNumber").text, "2");
}

TEST_F(ClassicMenuTest, StoredKeysAreKeptAndVideoOfferOnlyForTheNextLevel) {
    Prefs::setString(keys::AdStatus, "false");
    Prefs::setInt(keys::level_Unlocked, 2);
    Prefs::setInt(keys::level_played, 1);
    load();
    EXPECT_EQ(Prefs::getString(keys::AdStatus), "false");
    EXPECT_EQ(Prefs::getInt(keys::level_Unlocked), 2);
    EXPECT_EQ(Prefs::getInt(keys::level_played), 1);
    // With 2 levels unlocked, level 4 is two steps ahead and gets no offer, while level 3 is 2 + 1
    // and does. Level 4 goes first so that the offer is seen to turn from hidden to shown.
    call("level4_Button");
    EXPECT_TRUE(shown("Levels/StartDisabled"));
    EXPECT_FALSE(shown("Levels/VideoPanel"));
    call("level3_Button");
    EXPECT_TRUE(shown("Levels/VideoPanel"));
    EXPECT_TRUE(shown("Locked")) << "the lock overlay goes only when level 3 may start";
}

TEST_F(ClassicMenuTest, UnlockAllLevelsSwapsTheLockOverlays) {
    // The flag is patched into the scene document, so it is already set when the menu starts. Each
    // lock overlay that goes has a Temp counterpart that appears.
    load([](Json& doc) { menuFields(doc)["unlock_All_levels"] = true; });
    EXPECT_EQ(Prefs::getInt(keys::level_Unlocked), 6);
    EXPECT_FALSE(shown("Locked"));
    EXPECT_TRUE(shown("LockedTemp"));
    EXPECT_FALSE(shown("LockedOther0"));
    EXPECT_FALSE(shown("LockedOther1"));
    EXPECT_TRUE(shown("LockedOtherTemp0"));
    EXPECT_TRUE(shown("LockedOtherTemp1"));
    call("level6_Button");
    EXPECT_TRUE(shown("Levels/Start"));
    EXPECT_EQ(label("Levels/LevelNumber").text, "6");
}

TEST_F(ClassicMenuTest, FeeTextOnlyOnTheLevelWhoseFeeIsDue) {
    struct Case {
        int played;
        int level;
        const char* fee;
    };
    // A fee is due only when level equals played + 1. It is 10000 for levels 1 and 2, then (level
    // - 1) * 10000, so level 3 costs 20000 and level 6 costs 50000. The last three rows are a
    // level already played, one too far ahead, and all six played; each leaves the text empty.
    const Case cases[] = {
        {0, 1, "Level Price : 10000"},
        {1, 2, "Level Price : 10000"},
        {2, 3, "Level Price : 20000"},
        {3, 4, "Level Price : 30000"},
        {4, 5, "Level Price : 40000"},
        {5, 6, "Level Price : 50000"},
        {2, 1, ""},
        {0, 2, ""},
        {6, 6, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.played) + " played, level " + std::to_string(c.level));
        // level_Unlocked is not seeded here, so the fee text is checked independently of
        // unlocking.
        Prefs::setInt(keys::level_played, c.played);
        load();
        call(("level" + std::to_string(c.level) + "_Button").c_str());
        EXPECT_EQ(label("Levels/Fee").text, c.fee);
        restart();
    }
}

TEST_F(ClassicMenuTest, ShowingALevelChangesOnlyItsGroupOfButtons) {
    load();
    call("level2_Button");
    // Each row has six digits, levels 1 to 3 and then 4 to 6. Btn marks the level on show and
    // Plain is its complement within the group, so level 2 gives "010" and "101".
    EXPECT_EQ(row("Levels/Btn").substr(0, 3), "010");
    EXPECT_EQ(row("Levels/Plain").substr(0, 3), "101");
    const std::string firstGroup = row("Levels/Btn").substr(0, 3) + row("Levels/Plain").substr(0, 3);

    // Level 5 is the middle of the second group, so the last three digits change and the first
    // three must equal the saved ones.
    call("level5_Button");
    EXPECT_EQ(row("Levels/Btn").substr(3), "010");
    EXPECT_EQ(row("Levels/Plain").substr(3), "101");
    EXPECT_EQ(row("Levels/Btn").substr(0, 3) + row("Levels/Plain").substr(0, 3), firstGroup);

    // Both images are switched on by hand, so that their being hidden can only come from the level
    // 1 handler.
    for (int i : {1, 2}) setShown("Levels/Image" + std::to_string(i), true);
    call("level1_Button");
    EXPECT_TRUE(shown("Levels/Image0"));
    EXPECT_FALSE(shown("Levels/Image1"));
    EXPECT_FALSE(shown("Levels/Image2"));
    // The first half now marks level 1, while the second half still holds "010" from level 5.
    EXPECT_EQ(row("Levels/Btn"), "100010");
}

TEST_F(ClassicMenuTest, EntryFeeDecidesBetweenLifeDialogueAndLoading) {
    struct Case {
        int played;
        int level;
        int life;
        int buildIndex;  // 0: the life dialogue opens instead
    };
    // A due fee needs life of at least its amount: 9999 against 10000 opens the dialogue, and
    // exactly 10000 loads. The build index is level + 1, so level 6 loads 7. The last two rows
    // pick levels already played, where no fee is due and even life 0 loads.
    const Case cases[] = {
        {0, 1, 9999, 0},  {0, 1, 10000, 2}, {2, 3, 19999, 0}, {2, 3, 20000, 4},
        {5, 6, 49999, 0}, {5, 6, 50000, 7}, {2, 1, 0, 2},     {3, 2, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.played) + " played, level " + std::to_string(c.level) + ", life " +
                     std::to_string(c.life));
        Prefs::setInt(keys::level_played, c.played);
        // Unlocking all six levels leaves the fee as the only thing that can stop a row.
        Prefs::setInt(keys::level_Unlocked, 6);
        Prefs::setInt(keys::health_Index, c.life);
        load();
        call(("level" + std::to_string(c.level) + "_Button").c_str());
        // Counted after the level button, so that only the click of load_level is measured.
        const int before = clicks();
        call("load_level");
        EXPECT_EQ(clicks(), before + 1);
        EXPECT_EQ(shown("LifeDialogue"), c.buildIndex == 0);
        EXPECT_EQ(shown("Loading"), c.buildIndex != 0);
        // The load comes about two seconds after the call: nothing is recorded at 1.9 and the
        // index is there at 2.1. The dialogue rows wait just as long, to show that no late load
        // follows.
        runFor(1.9f);
        EXPECT_TRUE(MenuTestSliderProbe::loads.empty());
        runFor(0.2f);
        if (c.buildIndex) {
            EXPECT_EQ(MenuTestSliderProbe::loads, std::vector<int>{c.buildIndex});
        } else {
            EXPECT_TRUE(MenuTestSliderProbe::loads.empty());
        }
        EXPECT_EQ(Prefs::getInt(keys::health_Index), c.life) << "the fee is charged by the level, not here";
        restart();
    }
}

TEST_F(ClassicMenuTest, StartLevelLoadsTheMainMenuIndex) {
    load();
    // Unlike load_level this handler has no delay, so the load is recorded without running any
    // time.
    call("startLevel");
    EXPECT_EQ(MenuTestSliderProbe::loads, std::vector<int>{1});
}

TEST_F(ClassicMenuTest, ContinuedLevelOpensTheStoreDirectly) {
    // Must be set before load(), because the opening panel is chosen by the end of the first
    // frame.
    GameManager_AP::isLevel_Continue = true;
    load();
    EXPECT_FALSE(shown("Title"));
    EXPECT_TRUE(shown("Store"));
    EXPECT_FALSE(shown("StaticPlane"));
    EXPECT_TRUE(Menu_Manager::isPlay);
    EXPECT_FALSE(shown("Store/ContainerSlider"));
    // The slider follows the store by about a second here too, although play was not pressed.
    runFor(1.1f);
    EXPECT_TRUE(shown("Store/ContainerSlider"));
}

TEST_F(ClassicMenuTest, DeletePrefsWipesTheStoreEveryFrame) {
    load([](Json& doc) { menuFields(doc)["deletePrefs"] = true; });
    EXPECT_EQ(Prefs::size(), 0u);
    // Without the flag the first run would leave its own keys in the store. A key written later
    // also lasts only until the next frame.
    Prefs::setInt(keys::p_Cash, 5);
    frame();
    EXPECT_FALSE(Prefs::hasKey(keys::p_Cash));
}

TEST_F(ClassicMenuTest, AudioSwitchesStoreTheirStateAndMoveTheMarkers) {
    load();
    // The argument is the new state, 0 for off and 1 for on. It goes both to the stored key and to
    // the live switch in MyAudioSettings, and the marker pair moves without waiting for a frame.
    call("MenuSound_click", Arg::ofInt(0));
    EXPECT_EQ(Prefs::getInt(keys::SFX), 0);
    EXPECT_EQ(MyAudioSettings::soundEffects, 0);
    EXPECT_TRUE(shown("Settings/SoundOff"));
    EXPECT_FALSE(shown("Settings/SoundOn"));
    call("MenuSound_click", Arg::ofInt(1));
    EXPECT_EQ(Prefs::getInt(keys::SFX), 1);
    EXPECT_EQ(MyAudioSettings::soundEffects, 1);
    EXPECT_TRUE(shown("Settings/SoundOn"));

    call("MenuMusic_click", Arg::ofInt(0));
    EXPECT_EQ(Prefs::getInt(keys::BackgroundSound), 0);
    EXPECT_EQ(MyAudioSettings::background, 0);
    EXPECT_TRUE(shown("Settings/MusicOff"));
    EXPECT_FALSE(shown("Settings/MusicOn"));
}

TEST_F(ClassicMenuTest, MarkersStartFromTheAudioSwitches) {
    // Only the live music switch is changed and no audio key is stored, so the markers must come
    // from MyAudioSettings.
    MyAudioSettings::background = 0;
    load();
    EXPECT_TRUE(shown("Settings/MusicOff"));
    EXPECT_FALSE(shown("Settings/MusicOn"));
    EXPECT_TRUE(shown("Settings/SoundOn"));
    EXPECT_FALSE(shown("Settings/SoundOff"));
}

TEST_F(ClassicMenuTest, PromotionLinksOpenOnlyAddressesOfTheLinkTable) {
    errorsExpected = true;
    Application::setLinks({{"bus", "https://play.example.test/bus"}});
    load();
    call("buslink");
    EXPECT_EQ(urls.opened, std::vector<std::string>{"https://play.example.test/bus"});
    // The table holds only "bus", so this call opens nothing and logs an error. The count of
    // exactly one also shows that buslink logged none.
    call("trucklink");
    EXPECT_EQ(urls.opened.size(), 1u);
    EXPECT_EQ(Log::errorCount(), 1u);
    call("more");
    EXPECT_EQ(urls.opened.size(), 1u);
}

}  // namespace sky::test
