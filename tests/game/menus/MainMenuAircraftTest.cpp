// The aircraft selection of the main menu: the minimum aircraft per mission, the alert panels,
// purchase, ownership markers, glows and the selection from the alert keys.
#include "tests/game/menus/MainMenuFixture.h"

namespace sky::test {

// Checks how stored keys and the selected aircraft decide what the selection screen shows.
// Handlers and keys count aircraft from 1, while plane_number counts from 0, so Airplane5 gives 4.
// The start button and the ownership markers are brought up to date by a frame, while previews,
// cards, glows and purchases change within the handler call. Mode, cash and alert keys are
// therefore stored before load(), and values that a frame reads may be changed between frames.
TEST_F(MainMenuTest, StartButtonNeedsTheMissionsMinimumAircraft) {
    struct Case {
        int mission;
        int plane;
        bool enabled;
    };
    // Mission 1 is enabled with index 0 and disabled with index 1. The other rows set a least
    // index: 1 for missions 2 and 3 and for values below 1, 2 for missions 4 and 5, 3 for 6 to 8,
    // 4 for 9 to 12, and 5 from 13 on.
    const Case cases[] = {
        {1, 0, true},  {1, 1, false},  {0, 0, false}, {0, 1, true},  {-2, 1, true},  {2, 0, false},
        {3, 1, true},  {4, 1, false},  {5, 2, true},  {6, 2, false}, {8, 3, true},   {9, 3, false},
        {12, 4, true}, {13, 4, false}, {13, 5, true}, {15, 5, true}, {99, 4, false},
    };
    Prefs::setInt(keys::ModeSelection, keys::ModeMissions);
    load();
    for (const Case& c : cases) {
        SCOPED_TRACE("mission " + std::to_string(c.mission) + ", aircraft index " + std::to_string(c.plane));
        // Preset to the opposite of the expected state, so that a pass proves the frame wrote it.
        object("UI/Selection/StartButton")->getComponent<Button>()->interactable = !c.enabled;
        // Stored anew for each row because a frame raises values below 1 to 1. The button is
        // judged on the raw value: 0 with index 1 is enabled, while mission 1 with index 1 is not.
        Prefs::setInt(keys::NewLevels, c.mission);
        MainMenuManager_AP::plane_number = c.plane;
        frame();
        EXPECT_EQ(interactable("UI/Selection/StartButton"), c.enabled);
    }
}

TEST_F(MainMenuTest, StartButtonKeepsItsStateOutsideMissions) {
    for (int mode : {0, keys::ModeTraining, keys::ModeRescue}) {
        SCOPED_TRACE(mode);
        Prefs::setInt(keys::ModeSelection, mode);
        // Mission 1 with the first aircraft would enable the button in missions mode, so its
        // staying off shows that other modes leave it alone.
        Prefs::setInt(keys::NewLevels, 1);
        load();
        object("UI/Selection/StartButton")->getComponent<Button>()->interactable = false;
        frame();
        EXPECT_FALSE(interactable("UI/Selection/StartButton"));
        restart();
    }
}

TEST_F(MainMenuTest, PlayButtonOfMissionsShowsTheAlertOfTheMissionsBand) {
    struct Case {
        int mission;
        int alert;
    };
    // The bands are mission 1, 2 to 3, 4 to 5, 6 to 8, and 9 upwards, for alerts 0 to 4. No row
    // opens the sixth panel.
    const Case cases[] = {{1, 0}, {2, 1}, {3, 1},  {4, 2},  {5, 2}, {6, 3},
                          {8, 3}, {9, 4}, {12, 4}, {13, 4}, {15, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mission);
        Prefs::setInt(keys::ModeSelection, keys::ModeMissions);
        // Sound has to be on, or the check for no click would pass for the wrong reason.
        Prefs::setInt(keys::Sounds_on, 1);
        load();
        setShown("UI/Missions", true);
        Prefs::setInt(keys::NewLevels, c.mission);
        call("PlayLvlBtn");
        // Six digits with a single 1 at the alert's index, so alert 2 expects "001000" and an
        // extra open panel fails as well.
        std::string expected(6, '0');
        expected[std::size_t(c.alert)] = '1';
        EXPECT_EQ(row("UI/Selection/Alert", 0, 5), expected);
        EXPECT_FALSE(shown("UI/Missions"));
        EXPECT_TRUE(shown("UI/Selection"));
        EXPECT_TRUE(shown("Environment"));
        EXPECT_EQ(previews(), "1000000");
        EXPECT_TRUE(shown("UI/Selection/HeliBtn"));
        EXPECT_FALSE(shown("UI/Selection/PlaneBtn"));
        EXPECT_EQ(plays("Click"), 0) << "this path plays no click";
        restart();
    }
}

TEST_F(MainMenuTest, PurchaseNeedsAtLeastThePrice) {
    struct Case {
        int aircraft;
        int cash;
        bool bought;
    };
    // Each aircraft is tried at its exact price and one below it: 6000, 9000, 13000, 20000 and
    // 25000 for aircraft 2 to 6.
    const Case cases[] = {
        {2, 6000, true},   {2, 5999, false}, {3, 9000, true},   {3, 8999, false}, {4, 13000, true},
        {4, 12999, false}, {5, 20000, true}, {5, 19999, false}, {6, 25000, true}, {6, 24999, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("aircraft " + std::to_string(c.aircraft) + " with " + std::to_string(c.cash));
        const std::string n = std::to_string(c.aircraft);
        Prefs::setInt(keys::p_Cash, c.cash);
        load();
        setShown("UI/Selection", true);
        setShown("Environment", true);
        // Buyplane takes no aircraft argument and buys the one on display, so the selection has to
        // come first.
        call(("Airplane" + n).c_str());
        EXPECT_TRUE(shown("UI/Selection/Buy"));
        call("Buyplane");
        // Cash equals the price in the buying rows, so the rest is 0. The button and markers below
        // are checked without a frame in between, so the purchase updates them itself.
        EXPECT_EQ(Prefs::getInt(keys::p_Cash), c.bought ? 0 : c.cash);
        EXPECT_EQ(Prefs::getInt(keys::Plan[c.aircraft]), c.bought ? 1 : 0);
        EXPECT_EQ(shown("UI/Selection/Buy"), !c.bought);
        EXPECT_EQ(shown("UI/Selection/Owned" + n), c.bought);
        EXPECT_EQ(shown("UI/Selection/Locked" + n), !c.bought);
        restart();
    }
}

TEST_F(MainMenuTest, NothingIsBoughtWhileAircraftOneIsOnDisplay) {
    Prefs::setInt(keys::ModeSelection, keys::ModeMissions);
    // More than the dearest price of 25000, so lack of cash cannot explain that nothing is bought.
    Prefs::setInt(keys::p_Cash, 100000);
    load();
    setShown("UI/Selection", true);
    setShown("Environment", true);
    call("Airplane1");
    call("Buyplane");
    EXPECT_EQ(Prefs::getInt(keys::p_Cash), 100000);
    // No key may be written at all, not even with the value 0.
    for (int n = 2; n <= 6; ++n) EXPECT_FALSE(Prefs::hasKey(keys::Plan[n]));
}

TEST_F(MainMenuTest, AirplaneOneAlwaysHidesTheBuyButton) {
    Prefs::setInt(keys::ModeSelection, keys::ModeMissions);
    Prefs::setInt(keys::Sounds_on, 1);
    load();
    setShown("UI/Selection", true);
    setShown("Environment", true);
    // Aircraft 5 is not owned and brings up the buy button, so that aircraft 1 has something to
    // hide.
    call("Airplane5");
    EXPECT_TRUE(shown("UI/Selection/Buy"));
    EXPECT_EQ(MainMenuManager_AP::plane_number, 4);
    call("Airplane1");
    EXPECT_FALSE(shown("UI/Selection/Buy"));
    EXPECT_EQ(MainMenuManager_AP::plane_number, 0);
    EXPECT_EQ(previews(), "1000000");
    EXPECT_EQ(row("UI/Selection/Sheet", 1, 6), "100000");
    EXPECT_EQ(row("UI/Selection/Glow", 1, 6), "100000");
    // One swipe for each of the two aircraft buttons pressed.
    EXPECT_EQ(plays("Swipe"), 2);
}

TEST_F(MainMenuTest, AircraftButtonShowsItsPreviewCardMarkersAndGlow) {
    Prefs::setInt(keys::ModeSelection, keys::ModeTraining);
    Prefs::setInt(keys::Plan[4], 1);
    load();
    call("trainnyMode");
    const int clicksBefore = plays("Click");
    call("Airplane3");
    EXPECT_EQ(MainMenuManager_AP::plane_number, 2);
    // The first two digits are both previews of aircraft 1, so aircraft 3 is the fourth digit.
    EXPECT_EQ(previews(), "0001000");
    EXPECT_EQ(row("UI/Selection/Sheet", 1, 6), "001000");
    EXPECT_EQ(row("UI/Selection/Glow", 1, 6), "001000");
    EXPECT_TRUE(shown("UI/Selection/Locked3"));
    EXPECT_FALSE(shown("UI/Selection/Owned3"));
    EXPECT_TRUE(shown("UI/Selection/Buy"));
    EXPECT_EQ(plays("Swipe"), 0) << "\"Sounds_on\" is off";
    EXPECT_EQ(plays("Click"), clicksBefore);

    // Aircraft 4 was stored as owned before loading, so choosing it removes the buy button that
    // aircraft 3 had shown.
    call("Airplane4");
    EXPECT_FALSE(shown("UI/Selection/Buy"));
    EXPECT_TRUE(shown("UI/Selection/Owned4"));
    EXPECT_EQ(row("UI/Selection/Glow", 1, 6), "000100");

    call("Airplane1");
    EXPECT_EQ(previews(), "0100000") << "training mode previews aircraft 1 as the plane";
}

TEST_F(MainMenuTest, OwnedMarkersFollowTheStoreEveryFrame) {
    Prefs::setInt(keys::Plan[2], 1);
    load();
    EXPECT_TRUE(shown("UI/Selection/Owned2"));
    EXPECT_FALSE(shown("UI/Selection/Locked2"));
    EXPECT_TRUE(shown("UI/Selection/Locked3"));
    // Only the key changes and no handler is called, so the frame alone must move the markers.
    Prefs::setInt(keys::Plan[6], 1);
    frame();
    EXPECT_TRUE(shown("UI/Selection/Owned6"));
    EXPECT_FALSE(shown("UI/Selection/Locked6"));
}

TEST_F(MainMenuTest, AlertKeysSelectTheHighestMarkedAircraft) {
    Prefs::setInt(keys::ModeSelection, keys::ModeMissions);
    Prefs::setInt(keys::Sounds_on, 1);
    Prefs::setInt(keys::planeAlert[3], 1);
    Prefs::setInt(keys::planeAlert[5], 1);
    load();
    // Aircraft 3 and 5 are both marked and the higher one wins, as index 4.
    EXPECT_EQ(MainMenuManager_AP::plane_number, 4);
    EXPECT_EQ(row("Environment/Heli", 2, 6), "00010");
    EXPECT_EQ(row("UI/Selection/Glow", 1, 6), "100000") << "no glow update before the first frame";
    // Sound is on, so this shows that a selection made from the alert keys does not play the swipe
    // of the aircraft buttons.
    EXPECT_EQ(plays("Swipe"), 0);

    // Put back to 0 so that the 4 below must come from a second selection, started by the flag.
    // The alert keys are still stored at that point.
    MainMenuManager_AP::plane_number = 0;
    Loadings::Alert = true;
    frame();
    EXPECT_FALSE(Loadings::Alert);
    EXPECT_EQ(MainMenuManager_AP::plane_number, 4);
    EXPECT_EQ(row("UI/Selection/Glow", 1, 6), "000010");
}

TEST_F(MainMenuTest, LoadingAlertReopensTheSelection) {
    load();
    // Opened by hand so that closing them is a visible change.
    for (const char* p : {"UI/Missions", "UI/Training", "UI/Loading"}) setShown(p, true);
    Loadings::Alert = true;
    frame();
    // The frame that handles the flag also clears it, so one alert reopens the selection once.
    EXPECT_FALSE(Loadings::Alert);
    EXPECT_TRUE(shown("UI/Selection"));
    EXPECT_TRUE(shown("Environment"));
    for (const char* p : {"UI/Missions", "UI/Training", "UI/Loading"}) EXPECT_FALSE(shown(p)) << p;
    EXPECT_EQ(MainMenuManager_AP::plane_number, 0) << "no alert key is stored";
}

}  // namespace sky::test
