// The classic menu's panels: delayed swaps with clips played backwards, and the back-key chain with
// its two-second lock.
#include "tests/game/menus/ClassicMenuFixture.h"

namespace sky::test {

namespace {

// Checks the timing of panel changes: a handler or the back key starts one, and runFor() is
// stopped just before and just after the one-second mark to catch the swap. A leaving panel plays
// its clip at speed -1, and the speed returns to 1 once the swap is done. Accepted back presses
// lock the key for two seconds and play locks it for four, so the waits between presses matter as
// much as the presses. This helper dereferences the component directly and needs an object that
// has an Animation.
Animation& clips(GameObject* o) {
    return *o->getComponent<Animation>();
}

}  // namespace

TEST_F(ClassicMenuTest, PlayOpensTheStoreAfterTheTitleClipRunsBackwards) {
    load();
    call("play");
    Animation& title = clips(object("Main_Menu/Title"));
    EXPECT_TRUE(title.isPlaying("menu_anim"));
    EXPECT_EQ(title.speed("menu_anim"), -1);
    EXPECT_TRUE(Menu_Manager::isPlay);
    EXPECT_FALSE(shown("StaticPlane"));
    // Times since play: the title is still up at 0.9 and swapped for the store at 1.1, the slider
    // is there at 2.1, and the loading overlay is gone by 3.1.
    runFor(0.9f);
    EXPECT_TRUE(shown("Title"));
    EXPECT_FALSE(shown("TempLoading"));
    runFor(0.2f);
    EXPECT_FALSE(shown("Title"));
    EXPECT_TRUE(shown("Store"));
    EXPECT_TRUE(shown("TempLoading"));
    EXPECT_EQ(title.speed("menu_anim"), 1) << "reset for the next forward play";
    EXPECT_FALSE(shown("Store/ContainerSlider"));
    runFor(1.0f);
    EXPECT_TRUE(shown("Store/ContainerSlider"));
    runFor(1.0f);
    EXPECT_FALSE(shown("TempLoading"));
}

TEST_F(ClassicMenuTest, BackKeyIsIgnoredForFourSecondsAfterPlay) {
    load();
    call("play");
    runFor(3.5f);
    // Hidden by hand so that the overlay cannot be what stops the press; only the time lock is
    // left.
    setShown("TempLoading", false);
    backKey();
    EXPECT_FALSE(menu->isInvoking("store_2_menu")) << "still locked";
    // 3.5 + 0.6 gives 4.1 seconds, just past the lock. The pending call is checked right after the
    // press, without waiting for the swap itself.
    runFor(0.6f);
    backKey();
    EXPECT_TRUE(menu->isInvoking("store_2_menu"));
}

TEST_F(ClassicMenuTest, BackKeyOnTitleOpensAndClosesTheQuitPanel) {
    load();
    backKey();
    EXPECT_EQ(clips(object("Main_Menu/Title")).speed("menu_anim"), -1);
    runFor(0.9f);
    EXPECT_FALSE(shown("Quit"));
    runFor(0.2f);
    EXPECT_TRUE(shown("Quit"));
    EXPECT_FALSE(shown("Title"));

    // Within two seconds of the first press the key does nothing.
    backKey();
    // The ignored press came at 1.1 seconds. Had it counted, the quit panel would have closed by
    // about 2.1, and at 2.3 it is still open.
    runFor(1.2f);
    EXPECT_TRUE(shown("Quit"));

    // Now 2.8 seconds after the first press but only 1.7 after the ignored one. That this press
    // works shows that an ignored press does not extend the lock.
    runFor(0.5f);
    backKey();
    runFor(0.9f);
    EXPECT_TRUE(shown("Quit"));
    runFor(0.2f);
    EXPECT_FALSE(shown("Quit"));
    EXPECT_TRUE(shown("Title"));
}

TEST_F(ClassicMenuTest, BackKeyWalksBackFromEachPanel) {
    struct Case {
        const char* opened;  // the panel shown in place of the title
        const char* shownAfter;
    };
    // The level panel leads back to the store, not straight to the title.
    const Case cases[] = {{"Store", "Title"}, {"Levels", "Store"}, {"Settings", "Title"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opened);
        load();
        // The panel is opened by hand, so that no forward swap or play lock is still running when
        // the key is pressed.
        setShown("Title", false);
        setShown(c.opened, true);
        backKey();
        runFor(0.9f);
        EXPECT_TRUE(shown(c.opened));
        runFor(0.2f);
        EXPECT_FALSE(shown(c.opened));
        EXPECT_TRUE(shown(c.shownAfter));
        EXPECT_FALSE(shown("Quit"));

        // The walk back leaves the quit flow closed: the next press on the title asks to quit.
        runFor(1.0f);
        setShown("Store", false);
        setShown("Levels", false);
        setShown("Title", true);
        backKey();
        runFor(1.1f);
        EXPECT_TRUE(shown("Quit"));
        restart();
    }
}

TEST_F(ClassicMenuTest, BackKeyOnTheLevelPanelClosesTheVideoOfferFirst) {
    load();
    setShown("Title", false);
    // In a fresh store one level is unlocked, so level 2 is the next one and brings the video
    // offer that the back key has to close.
    call("level2_Button");
    setShown("Levels", true);
    EXPECT_TRUE(shown("Levels/VideoPanel"));
    backKey();
    EXPECT_FALSE(shown("Levels/VideoPanel"));
    // The offer closes at once. The wait goes past the one-second mark, where a swap started by
    // the same press would show.
    runFor(1.1f);
    EXPECT_TRUE(shown("Levels")) << "only the offer closes";
}

TEST_F(ClassicMenuTest, BackKeyClosesDialoguesBeforeLeavingAPanel) {
    load();
    setShown("Title", false);
    setShown("Store", true);
    setShown("CoinDialogue", true);
    backKey();
    EXPECT_FALSE(shown("CoinDialogue"));
    runFor(1.1f);
    EXPECT_TRUE(shown("Store")) << "the store is not left while its dialogue was open";

    // 1.1 + 1.0 seconds clears the two-second lock, so the next press is really handled.
    runFor(1.0f);
    setShown("LifeDialogue", true);
    backKey();
    EXPECT_FALSE(shown("LifeDialogue"));
    runFor(1.1f);
    EXPECT_TRUE(shown("Store"));
    EXPECT_FALSE(shown("Quit"));

    // Neither press opened the quit flow: the next one on the store goes back to the title.
    runFor(1.0f);
    backKey();
    runFor(1.1f);
    EXPECT_FALSE(shown("Store"));
    EXPECT_TRUE(shown("Title"));
}

TEST_F(ClassicMenuTest, LevelPanelButtonsGoBackThroughTheStore) {
    load();
    // The backgrounds change at once, while the store itself takes the usual second.
    call("store_View");
    EXPECT_TRUE(shown("BgStore"));
    EXPECT_FALSE(shown("BgMenu"));
    runFor(1.1f);
    EXPECT_TRUE(shown("Store"));
    // This step swaps the panels directly, with no clip to wait for.
    call("select_level_dialogue");
    EXPECT_FALSE(shown("Store"));
    EXPECT_TRUE(shown("Levels"));
    // Leads to the store in spite of its name, and clears isPlay at once rather than at the swap.
    call("levelToMenu");
    EXPECT_FALSE(Menu_Manager::isPlay);
    EXPECT_EQ(clips(object("Main_Menu/Levels")).speed("levels_anim"), -1);
    runFor(1.1f);
    EXPECT_FALSE(shown("Levels"));
    EXPECT_TRUE(shown("Store"));
    EXPECT_EQ(clips(object("Main_Menu/Levels")).speed("levels_anim"), 1);
    call("storeToMenu");
    EXPECT_TRUE(shown("BgMenu"));
    runFor(1.1f);
    EXPECT_TRUE(shown("Title"));
    EXPECT_FALSE(shown("Store"));
}

}  // namespace sky::test
