// The store's balances: first-run defaults, the labels, the life dialogue and the grants.
#include <limits>

#include "tests/game/store/StoreFixture.h"

namespace sky::test {

// Drives the cash and life balances through the fixture and compares what Prefs holds with what
// the labels and dialogues show. Tests that need other balances than the defaults write them to
// Prefs before load(), because the store picks them up there. After that, call() runs a store
// method by name and frame() lets the cash labels catch up. Stored and shown life can differ, so
// they are checked apart.
TEST_F(StoreTest, FirstRunWritesDefaultsAndShowsThem) {
    load();
    EXPECT_EQ(Prefs::getInt(keys::p_Cash), 50000);
    EXPECT_EQ(Prefs::getInt(keys::health_Index), 30000);
    EXPECT_EQ(Prefs::getString(keys::lastTime), "12/22/2026 22:52:41");
    for (const char* label : {"Store/CashMenu", "Store/CashStore", "Store/CashLevels"})
        EXPECT_EQ(text(label), "50000");
    for (const char* label : {"Store/LifeMenu", "Store/LifeStore", "Store/Level/LifeLevels"})
        EXPECT_EQ(text(label), "30000");
    EXPECT_FALSE(shown("Store/LifeDialogue"));
    EXPECT_FALSE(shown("Store/AlertCash"));
    EXPECT_EQ(Store_Manager::instance.get(), store);
}

// Defaults fill in only for missing keys. A cash of 0 is the telling case: it is a stored balance
// and must not be taken for a first run and become 50000.
TEST_F(StoreTest, StoredBalancesAreNotOverwritten) {
    Prefs::setInt(keys::p_Cash, 0);
    Prefs::setInt(keys::health_Index, 70000);
    load();
    EXPECT_EQ(Prefs::getInt(keys::p_Cash), 0);
    EXPECT_EQ(text("Store/CashMenu"), "0");
    EXPECT_EQ(text("Store/LifeStore"), "70000");
}

TEST_F(StoreTest, LifeBelowOneStepShowsZeroAndOpensTheDialogue) {
    Prefs::setInt(keys::health_Index, 5000);
    load();
    EXPECT_EQ(text("Store/LifeMenu"), "0");
    EXPECT_TRUE(shown("Store/LifeDialogue"));
    EXPECT_EQ(Prefs::getInt(keys::health_Index), 5000) << "start changes only the shown balance";

    const int before = clicks();
    // 0 + 10000 gives 10000; counting from Prefs would give 15000.
    call("reward_life");
    EXPECT_EQ(Prefs::getInt(keys::health_Index), 10000) << "the grant adds to the shown 0, not to 5000";
    for (const char* label : {"Store/LifeMenu", "Store/LifeStore", "Store/Level/LifeLevels"})
        EXPECT_EQ(text(label), "10000");
    EXPECT_FALSE(shown("Store/LifeDialogue"));
    EXPECT_EQ(clicks(), before + 1);
}

// The limit itself is enough life: 5000 is shown as 0, but 10000 is shown as it is.
TEST_F(StoreTest, LifeAtExactlyOneStepKeepsTheDialogueClosed) {
    Prefs::setInt(keys::health_Index, 10000);
    load();
    EXPECT_EQ(text("Store/LifeMenu"), "10000");
    EXPECT_FALSE(shown("Store/LifeDialogue"));
}

// Prefs keeps the plain sum even below zero while the label stops at 0: 30000 - 40000 is stored as
// -10000 and shown as 0.
TEST_F(StoreTest, LifeChangesStoreTheSumAndFollowTheDialogue) {
    struct Case {
        int change;
        int stored;
        const char* shownText;
        bool dialogue;
    };
    const Case cases[] = {
        {-30000, 0, "0", true},
        {-40000, -10000, "0", true},
        {20000, 50000, "50000", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        Prefs::setInt(keys::health_Index, 30000);
        load();
        call("Update_Life", Arg::ofInt(c.change));
        EXPECT_EQ(Prefs::getInt(keys::health_Index), c.stored);
        EXPECT_EQ(text("Store/LifeStore"), c.shownText);
        EXPECT_EQ(shown("Store/LifeDialogue"), c.dialogue);
        restart();
    }
}

TEST_F(StoreTest, BalancesStopAtTheTopOfTheirRangeInsteadOfWrapping) {
    constexpr int kTop = std::numeric_limits<int>::max();
    // Both balances start closer to the top than the amount added: life has room for 5000 and is
    // granted 100000, cash has room for 1 and gets 2500.
    Prefs::setInt(keys::health_Index, kTop - 5000);
    Prefs::setInt(keys::p_Cash, kTop - 1);
    load();
    call("reward_life_Bundle2");
    EXPECT_EQ(Prefs::getInt(keys::health_Index), kTop);
    EXPECT_EQ(text("Store/LifeStore"), std::to_string(kTop));
    // A wrapped sum would be negative, which shows as 0 and opens the dialogue.
    EXPECT_FALSE(shown("Store/LifeDialogue"));
    call("Update_Cash", Arg::ofInt(2500));
    EXPECT_EQ(Prefs::getInt(keys::p_Cash), kTop);
}

TEST_F(StoreTest, GrantButtonsAddTheirAmounts) {
    struct Case {
        const char* method;
        int added;
        int clicks;
    };
    const Case cases[] = {
        {"reward_life", 10000, 1},
        {"reward_life_Bundle1", 50000, 1},
        {"reward_life_Bundle2", 100000, 1},
        {"reward_life_bundle1_inapp", 40000, 0},
        {"reward_life_bundle2_inapp", 100000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        Prefs::setInt(keys::health_Index, 30000);
        load();
        // At 30000 life the dialogue starts closed, so without this call the check below could not
        // show that the grant closes it.
        call("Show_ad_life_dialogue");
        // Read after the call above, so that a click from it is not counted as the grant's.
        const int before = clicks();
        call(c.method);
        EXPECT_EQ(Prefs::getInt(keys::health_Index), 30000 + c.added);
        EXPECT_FALSE(shown("Store/LifeDialogue"));
        EXPECT_EQ(clicks() - before, c.clicks);
        restart();
    }
}

TEST_F(StoreTest, CashLabelsFollowTheStoreEveryFrame) {
    load();
    // Writing past Update_Cash leaves the frame as the only way for 777 to reach the labels and
    // the cash field.
    Prefs::setInt(keys::p_Cash, 777);
    frame();
    for (const char* label : {"Store/CashMenu", "Store/CashStore", "Store/CashLevels"})
        EXPECT_EQ(text(label), "777");
    EXPECT_EQ(store->cash, 777);

    // One label already showing the balance is enough: the others are left alone.
    object("Store/CashStore")->getComponent<Text>()->text = "stale";
    object("Store/CashLevels")->getComponent<Text>()->text = "stale";
    frame();
    EXPECT_EQ(text("Store/CashStore"), "stale");
}

TEST_F(StoreTest, UpdateCashStoresTheSumAndClosesTheCoinDialogue) {
    Prefs::setInt(keys::p_Cash, 1000);
    load();
    call("inapp_cash");
    call("buy_Coins_From_View_add");
    EXPECT_TRUE(shown("Store/CoinDialogue"));
    EXPECT_TRUE(Store_Manager::coin_reward);
    call("Update_Cash", Arg::ofInt(2500));
    EXPECT_EQ(Prefs::getInt(keys::p_Cash), 3500);
    EXPECT_FALSE(shown("Store/CoinDialogue"));
    EXPECT_FALSE(Store_Manager::coin_reward);
    // The label is read after a frame because the per-frame refresh brings it up to date.
    frame();
    EXPECT_EQ(text("Store/CashMenu"), "3500");
}

}  // namespace sky::test
