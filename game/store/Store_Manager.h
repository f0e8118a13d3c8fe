#pragma once
// The classic store: the cash and life balances with their labels and dialogues, the timed life
// bonus counted from "lastTime", the life grants, and the aircraft catalogue (seven aircraft, their
// ratings, prices and purchase).
#include <chrono>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/store/LocalClock.h"

namespace sky {

class Store_Manager : public Behaviour {
  public:
    /// Aircraft shown in the classic store, 0 to 6; not stored.
    static inline int plane_number = 0;
    static inline int healthBundle1_amount = 40000;
    static inline int healthBundle2_amount = 100000;
    static inline Ref<Store_Manager> instance;

    static constexpr int kAircraft = 7;
    static constexpr int kBars = 4;
    static constexpr int kLifeStep = 10000;

    static void registerType();

    /// Display model of each aircraft 0…6.
    std::vector<Ref<GameObject>> players;
    /// The store's four rating bars, 0…100.
    std::vector<Ref<Slider>> Accessories_slider;
    std::vector<Ref<Text>> Accessories_percent;
    /// The same percentages on the level-selection panel.
    std::vector<Ref<Text>> level_Accessories_percent;
    Ref<GameObject> level;
    /// Offers lives when the balance is exhausted.
    Ref<GameObject> ad_life_dialogue;
    Ref<GameObject> store_dialogue;
    Ref<GameObject> select_to_level;
    Ref<Text> plane_Price;
    /// Price of each aircraft, by number.
    std::vector<int> prices_Val;
    Ref<GameObject> owned;
    Ref<GameObject> price_container;
    /// The three places the cash balance is shown.
    std::vector<Ref<Text>> cash_Menu;
    /// In-memory copy of "p_Cash"; the store is the authority and is re-read every frame.
    int cash = 0;
    /// 1 where the aircraft is owned; entry 0 stays 0 (aircraft 0 is always owned).
    std::vector<int> owned_Plane = std::vector<int>(kAircraft, 0);
    Ref<GameObject> alert_cash;
    Ref<Text> cash_not_enough;
    Ref<Text> life_cash_menu;
    Ref<Text> life_cash_Store;
    Ref<Text> life_cash_Levels;
    /// In-memory life balance; also the balance of a first run.
    int health_val = 30000;
    /// The coin dialogue.
    Ref<GameObject> inapp_cash_dialogue;
    Ref<GameObject> next;
    Ref<GameObject> previous;
    /// The latest bonus check (or the first run).
    static inline LocalTime thisTime{};
    /// Where the bonus counts from; mirrors "lastTime".
    static inline LocalTime lastTime{};
    /// thisTime − lastTime at the latest bonus check.
    static inline std::chrono::seconds diffTime{};
    /// Development switch: aircraft 1 to 4 recorded as owned at creation.
    bool buy_All_plane = false;
    /// Raised by the coins-for-a-video button; nothing reads it.
    static inline bool coin_reward = false;

    void awake() override;
    void start() override;
    void update() override;

    // Wallet and lives.
    void Update_Life(int bar_Number);
    void Update_Cash(int pass_coins);
    void caluculate_Time_for_bonus();
    void reward_life();
    void reward_life_Bundle1();
    void reward_life_Bundle2();
    void reward_life_bundle1_inapp();
    void reward_life_bundle2_inapp();
    void Show_ad_life_dialogue();
    void close_ad_life_dialogue();
    void close_Purchase_life_dialogue();
    void inapp_cash();
    void close_inapp_dialogue();
    void buy_Coins_From_View_add();
    void buy_life_From_View_add();
    void click_sound();

    // Catalogue.
    void plane0_click();
    void plane1_click();
    void plane2_click();
    void plane3_click();
    void plane4_click();
    void plane5_click();
    void plane6_click();
    void Next_player();
    void Previous_player();
    void plane_selection();
    void plane_prices(int p_price);
    void plane_price_refresh();
    void plane_acessaries(int p_number);
    void plane_acessaries_level(int p_number);
    void active_plane_acessaries();
    void buy_plane();
    void disable_Alert();
    void deactive_players(int execpt_p_number);
    void enable_plane_OnBack();
    void select_level_dialogue();

  private:
    void choose(int number);
    void showLife();
    void showCash();
    GameObject* player(int number) const;
    int price(int number) const;
    void alert(const char* text);
};

}  // namespace sky
