/*
 * Keeps the player's cash, life and aircraft in step between the preferences, the members here and
 * the scene. `awake` loads the stored values and sizes the lists that later code indexes, so it
 * has to run first; `start` then fills the labels and `update` picks up cash written elsewhere.
 * Life changes pass through `Update_Life`, which saves and redraws at once, while cash changes are
 * saved and reach the labels in the next `update`. In the catalogue, buttons and arrows set the
 * class-wide `plane_number`, and `plane_selection` redraws model, price and ratings from it.
 */
#include "game/store/Store_Manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

#include "engine/prefs/Prefs.h"
#include "game/audio/PlaySound.h"
#include "game/menus/Menu_Manager.h"
#include "game/mission/GameManager_AP.h"
#include "game/state/Balance.h"
#include "game/state/Keys.h"
#include "game/state/SceneRefs.h"

namespace sky {

namespace {

constexpr const char* kNotEnoughCash = "Not Enough Cash !";
constexpr const char* kComingSoon = "Coming Soon...!";
constexpr float kAlertSeconds = 0.5f;
// Granted when no cash key is stored, so a player who has spent everything down to 0 does not get
// it again.
constexpr int kStartingCash = 50000;
constexpr int kBonusPeriodMinutes = 6;
// With `kLifeStep` per period, one bonus is worth at most 3 × 10000 = 30000 life.
constexpr int kMaxBonusPeriods = 3;

// Bars 0…3 of aircraft 0…6, as percentages.
constexpr int kRatings[Store_Manager::kAircraft][Store_Manager::kBars] = {
    {50, 30, 40, 55}, {60, 40, 60, 60}, {65, 60, 70, 50},  {80, 50, 80, 80},
    {85, 60, 80, 70}, {90, 85, 90, 80}, {100, 85, 95, 85},
};

// Level buttons of the classic menu that a continued level reopens, by `current_Level_unlocked`.
constexpr const char* kLevelButtons[] = {
    "", "", "level2_Button", "level3_Button", "level4_Button", "level5_Button", "level6_Button"};

// Guards the indexing of `kRatings`, `prices_Val` and `owned_Plane`; `awake` gives both lists at
// least seven entries.
bool inCatalogue(int n) {
    return n >= 0 && n < Store_Manager::kAircraft;
}

// Stricter than `isShown`: an object whose parent is hidden does not count as shown.
bool shownInScene(const Ref<GameObject>& object) {
    GameObject* o = object.get();
    return o && o->activeInHierarchy();
}

// Overload for plain pointers, so that the null `player` returns for a missing model is skipped
// like an unset reference.
void show(GameObject* object, bool on) {
    if (object) object->setActive(on);
}

void click() {
    if (PlaySound* sound = PlaySound::instance.get()) sound->PlayButtonSound();
}

// Decimal text of `value` in `buffer`, without touching the heap.
std::string_view decimal(char (&buffer)[16], int value) {
    // The longest int, -2147483648, takes 11 characters, so 16 are enough. The view returned
    // points into the caller's buffer and must not outlive it.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return {buffer, std::size_t(end - buffer)};
}

void setNumber(const Ref<Text>& label, int value) {
    char buffer[16];
    setText(label, decimal(buffer, value));
}

// Halves go to the even neighbour: 5.5 → 6, 6.5 → 6.
double roundHalfEven(double x) {
    // `floor` keeps the remainder between 0 and 1 for negative values too: −6.5 gives −7 with rest
    // 0.5, and since −7 is odd the result is −6.
    const double down = std::floor(x);
    const double rest = x - down;
    if (rest < 0.5) return down;
    if (rest > 0.5) return down + 1;
    return std::fmod(down, 2.0) == 0 ? down : down + 1;
}

void storeLastTime(LocalTime moment) {
    Prefs::setString(keys::lastTime, LocalClock::format(moment));
}

}  // namespace

// Links the names used by scenes and by-name calls to the members. `alert` schedules
// "disable_Alert" by that string, so the two have to be renamed together.
void Store_Manager::registerType() {
    TypeRegistry::add<Store_Manager>("Store_Manager")
        .field("players", &Store_Manager::players)
        .field("Accessories_slider", &Store_Manager::Accessories_slider)
        .field("Accessories_percent", &Store_Manager::Accessories_percent)
        .field("level_Accessories_percent", &Store_Manager::level_Accessories_percent)
        .field("level", &Store_Manager::level)
        .field("ad_life_dialogue", &Store_Manager::ad_life_dialogue)
        .field("store_dialogue", &Store_Manager::store_dialogue)
        .field("select_to_level", &Store_Manager::select_to_level)
        .field("plane_Price", &Store_Manager::plane_Price)
        .field("prices_Val", &Store_Manager::prices_Val)
        .field("owned", &Store_Manager::owned)
        .field("price_container", &Store_Manager::price_container)
        .field("cash_Menu", &Store_Manager::cash_Menu)
        .field("cash", &Store_Manager::cash)
        .field("owned_Plane", &Store_Manager::owned_Plane)
        .field("alert_cash", &Store_Manager::alert_cash)
        .field("cash_not_enough", &Store_Manager::cash_not_enough)
        .field("life_cash_menu", &Store_Manager::life_cash_menu)
        .field("life_cash_Store", &Store_Manager::life_cash_Store)
        .field("life_cash_Levels", &Store_Manager::life_cash_Levels)
        .field("health_val", &Store_Manager::health_val)
        .field("inapp_cash_dialogue", &Store_Manager::inapp_cash_dialogue)
        .field("next", &Store_Manager::next)
        .field("previous", &Store_Manager::previous)
        .field("buy_All_plane", &Store_Manager::buy_All_plane)
        .staticField("plane_number", &Store_Manager::plane_number)
        .staticField("healthBundle1_amount", &Store_Manager::healthBundle1_amount)
        .staticField("healthBundle2_amount", &Store_Manager::healthBundle2_amount)
        .staticField("instance", &Store_Manager::instance)
        .staticField("coin_reward", &Store_Manager::coin_reward)
        .onApplicationStart([] {
            // These stamps are class-wide and outlive a store object; clearing them keeps one
            // run's times out of the next.
            thisTime = {};
            lastTime = {};
            diffTime = {};
        })
        .method("Update_Life", &Store_Manager::Update_Life)
        .method("Update_Cash", &Store_Manager::Update_Cash)
        .method("caluculate_Time_for_bonus", &Store_Manager::caluculate_Time_for_bonus)
        .method("reward_life", &Store_Manager::reward_life)
        .method("reward_life_Bundle1", &Store_Manager::reward_life_Bundle1)
        .method("reward_life_Bundle2", &Store_Manager::reward_life_Bundle2)
        .method("reward_life_bundle1_inapp", &Store_Manager::reward_life_bundle1_inapp)
        .method("reward_life_bundle2_inapp", &Store_Manager::reward_life_bundle2_inapp)
        .method("Show_ad_life_dialogue", &Store_Manager::Show_ad_life_dialogue)
        .method("close_ad_life_dialogue", &Store_Manager::close_ad_life_dialogue)
        .method("close_Purchase_life_dialogue", &Store_Manager::close_Purchase_life_dialogue)
        .method("inapp_cash", &Store_Manager::inapp_cash)
        .method("close_inapp_dialogue", &Store_Manager::close_inapp_dialogue)
        .method("buy_Coins_From_View_add", &Store_Manager::buy_Coins_From_View_add)
        .method("buy_life_From_View_add", &Store_Manager::buy_life_From_View_add)
        .method("click_sound", &Store_Manager::click_sound)
        .method("plane0_click", &Store_Manager::plane0_click)
        .method("plane1_click", &Store_Manager::plane1_click)
        .method("plane2_click", &Store_Manager::plane2_click)
        .method("plane3_click", &Store_Manager::plane3_click)
        .method("plane4_click", &Store_Manager::plane4_click)
        .method("plane5_click", &Store_Manager::plane5_click)
        .method("plane6_click", &Store_Manager::plane6_click)
        .method("Next_player", &Store_Manager::Next_player)
        .method("Previous_player", &Store_Manager::Previous_player)
        .method("plane_selection", &Store_Manager::plane_selection)
        .method("plane_prices", &Store_Manager::plane_prices)
        .method("plane_price_refresh", &Store_Manager::plane_price_refresh)
        .method("plane_acessaries", &Store_Manager::plane_acessaries)
        .method("plane_acessaries_level", &Store_Manager::plane_acessaries_level)
        .method("active_plane_acessaries", &Store_Manager::active_plane_acessaries)
        .method("buy_plane", &Store_Manager::buy_plane)
        .method("disable_Alert", &Store_Manager::disable_Alert)
        .method("deactive_players", &Store_Manager::deactive_players)
        .method("enable_plane_OnBack", &Store_Manager::enable_plane_OnBack)
        .method("select_level_dialogue", &Store_Manager::select_level_dialogue);
}

void Store_Manager::awake() {
    // Published first, so that code reaching the store through `instance` gets the newest one.
    instance = this;
    // The class-wide number survives the previous store, so it is put back to the first aircraft
    // here. `StoreChoice` may replace it before `start` draws anything.
    plane_number = 0;
    // The catalogue is indexed by aircraft number; short lists from the scene would read past the end.
    if (prices_Val.size() < std::size_t(kAircraft)) {
        Log::error(gameObject().path() + ": Store_Manager.prices_Val needs 7 prices, missing ones read 0");
        prices_Val.resize(kAircraft, 0);
    }
    // Grows a short list but does not cut a longer one from the scene.
    owned_Plane.resize(std::max<std::size_t>(owned_Plane.size(), kAircraft), 0);

    // Has to come before the ownership loop below, which then reads these purchases back in the
    // same run.
    if (buy_All_plane)
        for (int n = 1; n <= 4; ++n) Prefs::setInt(keys::plane_[n], 1);
    // Stored ownership overrides what the scene put in the list. Entry 0 is left alone because
    // `plane_prices` treats aircraft 0 as owned without reading it.
    for (int n = 1; n < kAircraft; ++n) owned_Plane[std::size_t(n)] = Prefs::getInt(keys::plane_[n]);

    // Seeds before reading: on a first run the scene's `health_val` becomes the stored balance,
    // afterwards the stored one wins.
    if (!Prefs::hasKey(keys::health_Index)) Prefs::setInt(keys::health_Index, health_val);
    if (!Prefs::hasKey(keys::p_Cash)) Prefs::setInt(keys::p_Cash, kStartingCash);
    health_val = Prefs::getInt(keys::health_Index);
    // On a first run the bonus counts from now. With a stamp already stored, parsing it is left to
    // `start`.
    if (!Prefs::hasKey(keys::lastTime)) {
        thisTime = LocalClock::now();
        storeLastTime(thisTime);
        lastTime = thisTime;
    }
    cash = Prefs::getInt(keys::p_Cash);
}

void Store_Manager::start() {
    if (Prefs::hasKey(keys::lastTime)) {
        const std::string& text = Prefs::getStringRef(keys::lastTime);
        if (auto parsed = LocalClock::parse(text)) {
            lastTime = *parsed;
        } else {
            // An unreadable stamp would block the bonus for good; count afresh from now instead.
            Log::error("Store_Manager: stored \"lastTime\" \"" + text +
                       "\" is not a date-time; the life bonus counts from now");
            lastTime = LocalClock::now();
            storeLastTime(lastTime);
        }
    }
    // Less than one full step counts as no life: a stored 9999 shows as 0 and opens the dialogue,
    // 10000 does not. This changes the copy in memory; nothing is written to the preferences here.
    const bool lifeLeft = health_val >= kLifeStep;
    if (!lifeLeft) health_val = 0;
    showLife();
    show(ad_life_dialogue, !lifeLeft);

    // Uses `plane_number` rather than 0, since the choice can have been restored between `awake`
    // and this point.
    plane_acessaries(plane_number);
    show(player(plane_number), true);
    // `StoreChoice::start` turns this arrow back on for a restored aircraft, so it must run after
    // this step.
    show(previous, false);
    plane_prices(plane_number);

    showCash();
    show(alert_cash, false);
}

void Store_Manager::update() {
    // Other code may write the balance, so it is read afresh each frame before being compared with
    // the labels.
    cash = Prefs::getInt(keys::p_Cash);
    char buffer[16];
    const std::string_view text = decimal(buffer, cash);
    // `showCash` writes the labels together, so one that already shows the balance stands for them
    // all. Comparing with text in a stack buffer avoids rewriting labels on frames where the cash
    // has not changed.
    const bool shownSomewhere = std::any_of(cash_Menu.begin(), cash_Menu.end(), [&](const Ref<Text>& label) {
        const Text* t = label.get();
        return t && t->text == text;
    });
    if (!shownSomewhere) showCash();

    // The numbered aircraft buttons do not touch the arrows. Checking the visible model here hides
    // the right arrow at either end, however the player got there.
    if (GameObject* first = player(0); first && first->activeInHierarchy()) show(previous, false);
    if (GameObject* last = player(kAircraft - 1); last && last->activeInHierarchy()) show(next, false);
}

void Store_Manager::showCash() {
    for (const Ref<Text>& label : cash_Menu) setNumber(label, cash);
}

void Store_Manager::showLife() {
    setNumber(life_cash_menu, health_val);
    setNumber(life_cash_Store, health_val);
    setNumber(life_cash_Levels, health_val);
}

// Wallet and lives ------------------------------------------------------------------------------

void Store_Manager::Update_Life(int bar_Number) {
    // A negative argument takes life away, and the sum stops at the ends of the int range.
    health_val = addToBalance(health_val, bar_Number);
    Prefs::setInt(keys::health_Index, health_val);
    // The limit here is 0, not `kLifeStep` as in `start`: dropping to 5000 during play does not
    // open the dialogue.
    const bool exhausted = health_val <= 0;
    if (exhausted) health_val = 0;
    showLife();
    // Opens the dialogue when life runs out and closes it when a grant brings life back. The
    // object is left alone when it is already in the wanted state.
    if (shownInScene(ad_life_dialogue) != exhausted) show(ad_life_dialogue, exhausted);
}

// Adds the coins, saves them and closes the coin dialogue. The labels are not written here;
// `update` sees that they differ from the stored balance and redraws them.
void Store_Manager::Update_Cash(int pass_coins) {
    coin_reward = false;
    cash = addToBalance(cash, pass_coins);
    Prefs::setInt(keys::p_Cash, cash);
    show(inapp_cash_dialogue, false);
}

void Store_Manager::caluculate_Time_for_bonus() {
    thisTime = LocalClock::now();
    // Relies on `lastTime` having been set by `awake` or `start`; a zero stamp would look like an
    // absence of decades.
    diffTime = thisTime - lastTime;
    // Rounding to whole minutes first lets a period complete slightly early: 5 min 30 s is 5.5,
    // rounds to 6 and makes one period.
    const double minutes = roundHalfEven(double(diffTime.count()) / 60.0);
    const long long whole = (long long)minutes;
    // Truncated toward zero: 11 minutes make one period, −7 minutes minus one.
    const long long periods = (whole - whole % kBonusPeriodMinutes) / kBonusPeriodMinutes;
    // Leaving the stamp untouched lets short intervals add up across checks until a full period is
    // reached.
    if (periods == 0) return;
    // The stamp moves to now, not by whole periods, so the remainder is dropped: after 16 minutes
    // two periods are paid, 20000 life, and the other 4 minutes do not carry over. After a clock
    // set back, this also makes later checks count forward again.
    lastTime = thisTime;
    storeLastTime(lastTime);
    // A clock set back counts as one period, a long absence as three at most.
    const int n = int(std::clamp<long long>(periods, 1, kMaxBonusPeriods));
    Update_Life(n * kLifeStep);
}

// The grant comes first and can already close the dialogue by itself; the second call makes sure
// it is closed and plays the click.
void Store_Manager::reward_life() {
    Update_Life(10000);
    close_ad_life_dialogue();
}

void Store_Manager::reward_life_Bundle1() {
    Update_Life(50000);
    close_ad_life_dialogue();
}

void Store_Manager::reward_life_Bundle2() {
    Update_Life(100000);
    close_ad_life_dialogue();
}

void Store_Manager::reward_life_bundle1_inapp() {
    // The amount comes from a class-wide field, so it can be changed without touching this method.
    // The dialogue closes without the click that `reward_life_Bundle1` plays.
    Update_Life(healthBundle1_amount);
    show(ad_life_dialogue, false);
}

void Store_Manager::reward_life_bundle2_inapp() {
    Update_Life(healthBundle2_amount);
    show(ad_life_dialogue, false);
}

void Store_Manager::Show_ad_life_dialogue() {
    click();
    show(ad_life_dialogue, true);
}

void Store_Manager::close_ad_life_dialogue() {
    click();
    show(ad_life_dialogue, false);
}

void Store_Manager::close_Purchase_life_dialogue() {
    click();
    show(ad_life_dialogue, false);
}

void Store_Manager::inapp_cash() {
    click();
    show(inapp_cash_dialogue, true);
}

void Store_Manager::close_inapp_dialogue() {
    click();
    show(inapp_cash_dialogue, false);
}

void Store_Manager::buy_Coins_From_View_add() {
    click();
    coin_reward = true;
}

void Store_Manager::buy_life_From_View_add() {
    click();
    coin_reward = false;
}

void Store_Manager::click_sound() {
    click();
}

// Catalogue -------------------------------------------------------------------------------------

GameObject* Store_Manager::player(int number) const {
    // Testing for a negative number first keeps the cast from turning −1 into a huge index. The
    // result is also null for an unset reference, so callers must accept null.
    if (number < 0 || std::size_t(number) >= players.size()) return nullptr;
    return players[std::size_t(number)].get();
}

int Store_Manager::price(int number) const {
    // Not range-checked: callers pass 0 to 6, which is valid because `awake` extends a short price
    // list.
    return prices_Val[std::size_t(number)];
}

// Shared path of the seven aircraft buttons. The number must be set before `plane_selection`,
// which reads it instead of taking an argument.
void Store_Manager::choose(int number) {
    click();
    plane_number = number;
    plane_selection();
}

void Store_Manager::plane0_click() {
    choose(0);
}
void Store_Manager::plane1_click() {
    choose(1);
}
void Store_Manager::plane2_click() {
    choose(2);
}
void Store_Manager::plane3_click() {
    choose(3);
}
void Store_Manager::plane4_click() {
    choose(4);
}
void Store_Manager::plane5_click() {
    choose(5);
}
void Store_Manager::plane6_click() {
    choose(6);
}

void Store_Manager::Next_player() {
    // The arrow is hidden on the last aircraft; a stray call there must not step off the catalogue.
    if (plane_number < 0 || plane_number >= kAircraft - 1) return;
    show(player(plane_number), false);
    // Compared before the number moves on. With seven models, leaving 4 gives 4 < 5 and keeps the
    // arrow; leaving 5 gives 5 < 5, which hides it as aircraft 6 appears.
    show(next, plane_number < int(players.size()) - 2);
    show(previous, true);
    ++plane_number;
    show(player(plane_number), true);
    plane_selection();
    click();
}

void Store_Manager::Previous_player() {
    // Mirrors `Next_player`: there is nothing before aircraft 0, and a number outside the
    // catalogue is ignored.
    if (plane_number <= 0 || plane_number >= kAircraft) return;
    show(player(plane_number), false);
    // Still the old number: going from 2 to 1 keeps the arrow, going from 1 to 0 hides it.
    show(previous, plane_number > 1);
    show(next, true);
    --plane_number;
    show(player(plane_number), true);
    plane_selection();
    click();
}

// Redraws everything that depends on the chosen aircraft, then turns off the other models. The
// arrows use it too, although they have already switched the model themselves; repeating that does
// no harm.
void Store_Manager::plane_selection() {
    const int n = plane_number;
    if (!inCatalogue(n)) return;
    show(player(n), true);
    plane_prices(n);
    plane_acessaries(n);
    deactive_players(n);
}

void Store_Manager::plane_prices(int p_price) {
    const int n = p_price;
    if (!inCatalogue(n)) return;
    const bool owns = n == 0 || owned_Plane[std::size_t(n)] != 0;
    // For an owned aircraft other than 0 the label keeps its old number, because `price_container`
    // is hidden below.
    if (n == 0 || !owns) setNumber(plane_Price, price(n));
    show(owned, owns);
    // Owning the aircraft is not enough: the way on to the levels is also offered only while
    // `Menu_Manager::isPlay` is set.
    show(select_to_level, owns && Menu_Manager::isPlay);
    show(price_container, !owns);
}

void Store_Manager::plane_price_refresh() {
    // Works from `owned_Plane` in memory, so code that records a purchase must update that list
    // before calling this.
    plane_prices(plane_number);
}

void Store_Manager::plane_acessaries(int p_number) {
    if (!inCatalogue(p_number)) return;
    char buffer[24];
    for (int i = 0; i < kBars; ++i) {
        const int rating = kRatings[p_number][i];
        // Sliders and labels are checked separately, so a scene that supplies fewer than four of
        // either still gets the ones it has.
        if (std::size_t(i) < Accessories_slider.size())
            if (Slider* bar = Accessories_slider[std::size_t(i)].get()) bar->setValue(float(rating));
        if (std::size_t(i) < Accessories_percent.size()) {
            // `format_to_n` adds no terminator, so the length comes from the returned end. The
            // longest text, "100 %", fits easily.
            const auto end = fmt::format_to_n(buffer, sizeof buffer, "{} %", rating).out;
            setText(Accessories_percent[std::size_t(i)], {buffer, std::size_t(end - buffer)});
        }
    }
}

void Store_Manager::plane_acessaries_level(int p_number) {
    if (!inCatalogue(p_number)) return;
    char buffer[24];
    for (int i = 0; i < kBars && std::size_t(i) < level_Accessories_percent.size(); ++i) {
        const auto end = fmt::format_to_n(buffer, sizeof buffer, "{} %", kRatings[p_number][i]).out;
        setText(level_Accessories_percent[std::size_t(i)], {buffer, std::size_t(end - buffer)});
    }
}

void Store_Manager::active_plane_acessaries() {
    plane_acessaries_level(plane_number);
}

// Shows the message and schedules its own removal by name. A null `text` leaves the label's
// wording as it is.
void Store_Manager::alert(const char* text) {
    show(alert_cash, true);
    if (text) setText(cash_not_enough, text);
    invoke("disable_Alert", kAlertSeconds);
}

// Aircraft 1 to 4 can be bought; 5 and 6 end in an alert without taking cash, and aircraft 0 needs
// no purchase. The cash compared is the copy `update` refreshes each frame.
void Store_Manager::buy_plane() {
    click();
    const int n = plane_number;
    if (n >= 1 && n <= 4) {
        // Having exactly the price is enough, and the purchase then leaves 0.
        if (cash < price(n)) {
            alert(kNotEnoughCash);
            return;
        }
        cash = takeFromBalance(cash, price(n));
        Prefs::setInt(keys::p_Cash, cash);
        // Both records are needed: the list drives the display in this store, while the preference
        // is what the next `awake` reads.
        owned_Plane[std::size_t(n)] = 1;
        Prefs::setInt(keys::plane_[n], 1);
        show(owned, true);
        if (Menu_Manager::isPlay) show(select_to_level, true);
        show(price_container, false);
    } else if (n == 5) {
        alert(cash < price(5) ? kNotEnoughCash : kComingSoon);
    } else if (n == 6) {
        // Short of cash the text stays as the last alert left it.
        alert(cash >= price(6) ? kComingSoon : nullptr);
    }
}

void Store_Manager::disable_Alert() {
    show(alert_cash, false);
    // Puts the default wording back, so an alert given null text after this one has gone reads
    // "Not Enough Cash !".
    setText(cash_not_enough, kNotEnoughCash);
}

void Store_Manager::deactive_players(int execpt_p_number) {
    // If the number has no model, `kept` is null and every model in the list is turned off.
    GameObject* kept = player(execpt_p_number);
    for (const Ref<GameObject>& p : players)
        if (GameObject* o = p.get(); o && o != kept) o->setActive(false);
}

// Keeps the displayed aircraft if it is owned. One that was only being viewed is dropped in favour
// of aircraft 0, so an unowned aircraft does not stay selected.
void Store_Manager::enable_plane_OnBack() {
    const int n = plane_number;
    if (n < 1 || n >= kAircraft) return;
    if (owned_Plane[std::size_t(n)] == 1) {
        show(player(n), true);
        deactive_players(n);
    } else {
        deactive_players(0);
        show(player(0), true);
        plane_number = 0;
    }
}

void Store_Manager::select_level_dialogue() {
    click();
    show(store_dialogue, false);
    show(level, true);
    // Fills the level panel's percentages for the chosen aircraft, going through `instance` rather
    // than `this`.
    if (Store_Manager* store = instance.get()) store->active_plane_acessaries();

    GameObject* menu = GameObject::find("Main_Menu");
    // Used when no level is being continued; otherwise the unlocked level picks the button, so 4
    // sends "level4_Button".
    const char* method = "level1_Button";
    if (GameManager_AP::isLevel_Continue) {
        const int unlocked = GameManager_AP::current_Level_unlocked;
        // Keeps the index inside the filled part of `kLevelButtons`. Outside 2 to 6 the level
        // panel is already open, but no button message is sent.
        if (unlocked < 2 || unlocked > 6) return;
        method = kLevelButtons[unlocked];
    }
    // Tested only after the button is chosen, so the error can name the message that was not
    // delivered.
    if (!menu) {
        Log::error(std::string("Store_Manager: no scene object \"Main_Menu\" to receive ") + method);
        return;
    }
    broadcastMessage(*menu, method);
}

}  // namespace sky
