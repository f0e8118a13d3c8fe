// The aircraft catalogue: display, ratings, arrows, purchase and the way on to level selection.
#include "tests/game/store/StoreFixture.h"

namespace sky::test {

// Aircraft 0 counts as owned with nothing stored for it, so its price is hidden even though the
// price text reads 0.
TEST_F(StoreTest, StartShowsAircraftZeroOwnedWithoutPreviousArrow) {
    Store_Manager::plane_number = 4;  // left over from an earlier store: creation resets it
    load();
    EXPECT_EQ(Store_Manager::plane_number, 0);
    EXPECT_EQ(models(), "1000000");
    EXPECT_FALSE(shown("Store/Previous"));
    EXPECT_TRUE(shown("Store/Next"));
    EXPECT_TRUE(shown("Store/Owned"));
    EXPECT_FALSE(shown("Store/PriceContainer"));
    EXPECT_FALSE(shown("Store/SelectToLevel")) << "only on the way to a level";
    EXPECT_EQ(text("Store/PlanePrice"), "0");
    EXPECT_EQ(text("Store/Percent/P3"), "55 %");
}

TEST_F(StoreTest, EachAircraftShowsItsRatings) {
    // One row for each aircraft and one column for each rating bar. The same number must appear in
    // the slider, in the store's percentage and in the level panel's percentage.
    const int ratings[7][4] = {{50, 30, 40, 55}, {60, 40, 60, 60}, {65, 60, 70, 50}, {80, 50, 80, 80},
                               {85, 60, 80, 70}, {90, 85, 90, 80}, {100, 85, 95, 85}};
    load();
    for (int n = 0; n < 7; ++n) {
        SCOPED_TRACE(n);
        call(("plane" + std::to_string(n) + "_click").c_str());
        call("active_plane_acessaries");
        // Exactly one model may be shown, and its place in the string is the aircraft number:
        // aircraft 3 gives "0001000".
        std::string expected(7, '0');
        expected[std::size_t(n)] = '1';
        EXPECT_EQ(models(), expected);
        for (int i = 0; i < 4; ++i) {
            const std::string percent = std::to_string(ratings[n][i]) + " %";
            EXPECT_EQ(object("Store/Bars/Bar" + std::to_string(i))->getComponent<Slider>()->value(),
                      float(ratings[n][i]));
            EXPECT_EQ(text("Store/Percent/P" + std::to_string(i)), percent);
            EXPECT_EQ(text("Store/Level/LP" + std::to_string(i)), percent);
        }
    }
}

TEST_F(StoreTest, UnownedAircraftShowsItsPriceAndOwnedOneTheMark) {
    Prefs::setInt(keys::plane_[3], 1);
    // With this set, the button leading to a level appears for an owned aircraft. Aircraft 2 is
    // not owned and stays without it.
    Menu_Manager::isPlay = true;
    load();
    // Visiting the unowned aircraft first puts a known price, 8000, in the text, so the check on
    // aircraft 3 can tell that the text was not rewritten.
    call("plane2_click");
    EXPECT_EQ(text("Store/PlanePrice"), "8000");
    EXPECT_TRUE(shown("Store/PriceContainer"));
    EXPECT_FALSE(shown("Store/Owned"));
    EXPECT_FALSE(shown("Store/SelectToLevel"));

    call("plane3_click");
    EXPECT_EQ(text("Store/PlanePrice"), "8000") << "an owned aircraft leaves the price text alone";
    EXPECT_FALSE(shown("Store/PriceContainer"));
    EXPECT_TRUE(shown("Store/Owned"));
    EXPECT_TRUE(shown("Store/SelectToLevel"));
}

TEST_F(StoreTest, BuyingAtExactlyThePriceLeavesNothing) {
    // Cash equal to the price is enough: 8000 - 8000 leaves 0, and the purchase is stored as a 1
    // under the aircraft's key.
    Prefs::setInt(keys::p_Cash, 8000);
    load();
    call("plane2_click");
    call("buy_plane");
    EXPECT_EQ(Prefs::getInt(keys::p_Cash), 0);
    EXPECT_EQ(Prefs::getInt(keys::plane_[2]), 1);
    EXPECT_TRUE(shown("Store/Owned"));
    EXPECT_FALSE(shown("Store/PriceContainer"));
    EXPECT_FALSE(shown("Store/AlertCash"));
    // The owned mark and price change within the purchase call, whereas the cash label is read
    // after one more frame.
    frame();
    EXPECT_EQ(text("Store/CashMenu"), "0");
}

TEST_F(StoreTest, BuyingOneBelowThePriceAlertsForHalfASecond) {
    Prefs::setInt(keys::p_Cash, 7999);
    load();
    call("plane2_click");
    // The click count is compared with its value just before the purchase, so sounds from the load
    // or the selection do not matter.
    const int before = clicks();
    call("buy_plane");
    EXPECT_EQ(clicks(), before + 1);
    EXPECT_EQ(Prefs::getInt(keys::p_Cash), 7999);
    // A refused purchase must not create the key at all, not even with the value 0.
    EXPECT_FALSE(Prefs::hasKey(keys::plane_[2]));
    EXPECT_TRUE(shown("Store/AlertCash"));
    EXPECT_EQ(text("Store/AlertCash/AlertText"), "Not Enough Cash !");
    EXPECT_TRUE(shown("Store/PriceContainer"));
    // At 60 frames a second this runs 24 frames and the next step 9 more. The alert is thus
    // checked at 0.4 s and 0.55 s, on either side of the half second.
    runFor(0.4f);
    EXPECT_TRUE(shown("Store/AlertCash"));
    runFor(0.15f);
    EXPECT_FALSE(shown("Store/AlertCash"));
}

// Neither aircraft can be bought at any of these balances: cash and ownership stay as they were.
// The cash comparison comes first and decides the message: with 30000 aircraft 5 is "Coming Soon",
// with 29999 there is not enough cash. For aircraft 6 a shortage opens the alert without writing
// its text.
TEST_F(StoreTest, AircraftFiveAndSixAreComingSoon) {
    struct Case {
        int plane;
        int cash;
        const char* alertText;
    };
    // Prices in the fixture: aircraft 5 costs 30000, aircraft 6 40000.
    const Case cases[] = {
        {5, 30000, "Coming Soon...!"},
        {5, 29999, "Not Enough Cash !"},
        {6, 40000, "Coming Soon...!"},
        {6, 39999, "left as it was"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.plane) + " with " + std::to_string(c.cash));
        Prefs::setInt(keys::p_Cash, c.cash);
        load();
        call(("plane" + std::to_string(c.plane) + "_click").c_str());
        // A marker text shows whether buy_plane writes the message or leaves the one already
        // there, which is what the last case expects.
        object("Store/AlertCash/AlertText")->getComponent<Text>()->text = "left as it was";
        call("buy_plane");
        EXPECT_TRUE(shown("Store/AlertCash"));
        EXPECT_EQ(text("Store/AlertCash/AlertText"), c.alertText);
        EXPECT_EQ(Prefs::getInt(keys::p_Cash), c.cash);
        EXPECT_FALSE(Prefs::hasKey(keys::plane_[c.plane]));
        runFor(0.55f);
        EXPECT_FALSE(shown("Store/AlertCash"));
        // When the alert closes, its text goes back to the cash message, so "Coming Soon...!" does
        // not linger for the next alert.
        EXPECT_EQ(text("Store/AlertCash/AlertText"), "Not Enough Cash !");
        restart();
    }
}

TEST_F(StoreTest, BuyAllPlaneRecordsOneToFourOnly) {
    // The field is changed in the document before loading, because the store acts on it while it
    // is being created.
    load([](Json& doc) { storeFields(doc)["buy_All_plane"] = true; });
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(Prefs::getInt(keys::plane_[n]), 1) << n;
    EXPECT_FALSE(Prefs::hasKey(keys::plane_[5]));
    EXPECT_FALSE(Prefs::hasKey(keys::plane_[6]));
    call("plane4_click");
    EXPECT_TRUE(shown("Store/Owned"));
    call("plane5_click");
    EXPECT_FALSE(shown("Store/Owned"));
    EXPECT_EQ(text("Store/PlanePrice"), "30000");
}

// The arrows change within the call, with no frame in between. Next stays visible on aircraft 5
// and goes on reaching 6. Previous stays visible on 1 and goes on reaching 0.
TEST_F(StoreTest, ArrowsHideAtBothEnds) {
    load();
    call("Next_player");
    EXPECT_EQ(Store_Manager::plane_number, 1);
    EXPECT_TRUE(shown("Store/Previous"));
    EXPECT_TRUE(shown("Store/Next"));
    // Four steps from aircraft 1 reach 5, the last one that still has a successor.
    for (int i = 0; i < 4; ++i) call("Next_player");
    EXPECT_EQ(Store_Manager::plane_number, 5);
    EXPECT_TRUE(shown("Store/Next"));
    call("Next_player");
    EXPECT_EQ(Store_Manager::plane_number, 6);
    EXPECT_FALSE(shown("Store/Next"));
    EXPECT_EQ(models(), "0000001");
    call("Next_player");
    EXPECT_EQ(Store_Manager::plane_number, 6) << "never past the last aircraft";

    call("Previous_player");
    EXPECT_TRUE(shown("Store/Next"));
    for (int i = 0; i < 4; ++i) call("Previous_player");
    EXPECT_EQ(Store_Manager::plane_number, 1);
    EXPECT_TRUE(shown("Store/Previous"));
    call("Previous_player");
    EXPECT_EQ(Store_Manager::plane_number, 0);
    EXPECT_FALSE(shown("Store/Previous"));
    EXPECT_EQ(models(), "1000000");
}

// A direct choice does not touch the Next arrow itself: the following frame hides it for aircraft
// 6. Choosing aircraft 3 directly does not bring it back, even after a frame, but stepping back
// from 3 to 2 does.
TEST_F(StoreTest, DirectChoiceOfTheLastAircraftHidesNextUntilPreviousIsUsed) {
    load();
    call("plane6_click");
    EXPECT_TRUE(shown("Store/Next"));
    frame();
    EXPECT_FALSE(shown("Store/Next"));
    call("plane3_click");
    frame();
    EXPECT_FALSE(shown("Store/Next"));
    call("Previous_player");
    EXPECT_TRUE(shown("Store/Next"));
    EXPECT_EQ(Store_Manager::plane_number, 2);
}

TEST_F(StoreTest, LeavingTheStoreFallsBackToAnOwnedAircraft) {
    Prefs::setInt(keys::plane_[4], 1);
    load();
    call("plane2_click");
    // Aircraft 2 was only looked at, so leaving returns to aircraft 0. Aircraft 4 is stored as
    // owned and stays selected below.
    call("enable_plane_OnBack");
    EXPECT_EQ(Store_Manager::plane_number, 0);
    EXPECT_EQ(models(), "1000000");

    call("plane4_click");
    call("enable_plane_OnBack");
    EXPECT_EQ(Store_Manager::plane_number, 4);
    EXPECT_EQ(models(), "0000100");
}

TEST_F(StoreTest, SelectLevelDialogueSendsTheLevelMessage) {
    struct Case {
        bool continuing;
        int unlocked;
        const char* message;  // nullptr: none
    };
    // Without continuing, level 1 is requested whatever is unlocked, here 4. When continuing, the
    // unlocked number picks the message, as 3 and 6 show, while 1 and 7 send none.
    const Case cases[] = {
        {false, 4, "level1_Button"}, {true, 3, "level3_Button"}, {true, 6, "level6_Button"},
        {true, 1, nullptr},          {true, 7, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.continuing) + "/" + std::to_string(c.unlocked));
        load();
        call("plane3_click");
        // Both values are static and outlive a single store, so every case sets the two of them
        // before opening the dialogue.
        GameManager_AP::isLevel_Continue = c.continuing;
        GameManager_AP::current_Level_unlocked = c.unlocked;
        call("select_level_dialogue");
        EXPECT_FALSE(shown("Store/StoreDialogue"));
        EXPECT_TRUE(shown("Store/Level"));
        // The level panel shows the ratings of the chosen aircraft: 80 is the first rating of
        // aircraft 3.
        EXPECT_EQ(text("Store/Level/LP0"), "80 %");
        if (c.message) {
            // The message reaches the object itself and its child "Levels", and the order counts,
            // since the two lists are compared entry by entry.
            const std::vector<std::string> expected = {std::string("Main_Menu:") + c.message,
                                                       std::string("Levels:") + c.message};
            EXPECT_EQ(StoreTestLevelProbe::received, expected);
        } else {
            EXPECT_TRUE(StoreTestLevelProbe::received.empty());
        }
        // Also empties the probe's static list, without which the cases that expect no message
        // would see earlier ones.
        restart();
    }
}

}  // namespace sky::test
