/*
 * Runs the main menu as a set of panels that button handlers show and hide, with the chosen mode,
 * level, cash and ownership kept in Prefs. start picks the first aircraft's model for the stored
 * mode, builds the slot table and reopens the right panel after a level. update then refreshes the
 * start button, cash label, owned markers and sound object from Prefs every frame. Aircraft
 * choices pass through selectAircraft, which leaves a zero-based index in plane_number for the
 * flight scene. Slots and ownership keys count aircraft from 1, so the two numberings differ by
 * one.
 */
#include "game/menus/MainMenuManager_AP.h"

#include <charconv>
#include <string_view>

#include "engine/platform/Application.h"
#include "engine/prefs/Prefs.h"
#include "game/menus/Loadings.h"
#include "game/menus/levelslect_AP.h"
#include "game/menus/levelslect_trainny.h"
#include "game/mission/GameManager_AP.h"
#include "game/state/Keys.h"
#include "game/state/SceneRefs.h"

namespace sky {

namespace {

// Cash price of aircraft N (index N; aircraft 1 needs no purchase).
constexpr int kPrices[MainMenuManager_AP::kAircraft + 1] = {0, 0, 6000, 9000, 13000, 20000, 25000};

// Needs the object and all its parents to be active, so a preview inside a hidden panel does not
// count.
bool shownInScene(const Ref<GameObject>& object) {
    GameObject* o = object.get();
    return o && o->activeInHierarchy();
}

// Looks only at the object's own flag, so the answer is the same while a parent is hidden.
bool activeSelf(const Ref<GameObject>& object) {
    GameObject* o = object.get();
    return o && o->activeSelf();
}

int mode() {
    return Prefs::getInt(keys::ModeSelection);
}

bool soundsOn() {
    return Prefs::getInt(keys::Sounds_on) == 1;
}

// Whether the start button lets mission `mission` be flown with aircraft index `plane`.
bool strongEnough(int mission, int plane) {
    // `plane` is zero-based: mission 1 takes only aircraft 1, while later missions set a minimum.
    // Mission 5 accepts index 2, which is aircraft 3, and mission 6 needs index 3 or more.
    if (mission == 1) return plane == 0;
    if (mission <= 3) return plane >= 1;
    if (mission <= 5) return plane >= 2;
    if (mission <= 8) return plane >= 3;
    if (mission <= 12) return plane >= 4;
    return plane >= 5;
}

// The alert panel (item of AlertS) that names the aircraft mission `mission` needs.
std::size_t alertBand(int mission) {
    // The limits follow strongEnough up to mission 8, and every later mission shares item 4.
    // Mission 7 gives 3.
    if (mission == 1) return 0;
    if (mission <= 3) return 1;
    if (mission <= 5) return 2;
    if (mission <= 8) return 3;
    return 4;
}

void logChoice(int number, const char* handler) {
    Log::info("Select Level Name is  " + std::to_string(number) + "------- " + handler);
}

}  // namespace

// Heli1 is not registered here: it is filled at run time from `helicopter` or `_plane`, according
// to the mode.
void MainMenuManager_AP::registerType() {
    TypeRegistry::add<MainMenuManager_AP>("MainMenuManager_AP")
        .field("helicopter", &MainMenuManager_AP::helicopter)
        .field("_plane", &MainMenuManager_AP::_plane)
        .field("LevelSelectionPnl", &MainMenuManager_AP::LevelSelectionPnl)
        .field("RescueLevelSelection", &MainMenuManager_AP::RescueLevelSelection)
        .field("LevelPnl_trainny", &MainMenuManager_AP::LevelPnl_trainny)
        .field("loading_pnl1", &MainMenuManager_AP::loading_pnl1)
        .field("QuitPnl", &MainMenuManager_AP::QuitPnl)
        .field("MainMenuPnl", &MainMenuManager_AP::MainMenuPnl)
        .field("SettingPnl", &MainMenuManager_AP::SettingPnl)
        .field("HeliSelection", &MainMenuManager_AP::HeliSelection)
        .field("HeliEnvoirment", &MainMenuManager_AP::HeliEnvoirment)
        .field("ModeSelection", &MainMenuManager_AP::ModeSelection)
        .field("Heli2", &MainMenuManager_AP::Heli2)
        .field("Heli3", &MainMenuManager_AP::Heli3)
        .field("Heli4", &MainMenuManager_AP::Heli4)
        .field("Heli5", &MainMenuManager_AP::Heli5)
        .field("Heli6", &MainMenuManager_AP::Heli6)
        .field("Heli1_Specs", &MainMenuManager_AP::Heli1_Specs)
        .field("Heli2_Specs", &MainMenuManager_AP::Heli2_Specs)
        .field("Heli3_Specs", &MainMenuManager_AP::Heli3_Specs)
        .field("Heli4_Specs", &MainMenuManager_AP::Heli4_Specs)
        .field("Heli5_Specs", &MainMenuManager_AP::Heli5_Specs)
        .field("Heli6_Specs", &MainMenuManager_AP::Heli6_Specs)
        .field("BuyBtn", &MainMenuManager_AP::BuyBtn)
        .field("_planeBtn", &MainMenuManager_AP::_planeBtn)
        .field("_HeliBtn", &MainMenuManager_AP::_HeliBtn)
        .field("plan2unlock", &MainMenuManager_AP::plan2unlock)
        .field("plan3unlock", &MainMenuManager_AP::plan3unlock)
        .field("plan4unlock", &MainMenuManager_AP::plan4unlock)
        .field("plan5unlock", &MainMenuManager_AP::plan5unlock)
        .field("plan6unlock", &MainMenuManager_AP::plan6unlock)
        .field("plan2lock", &MainMenuManager_AP::plan2lock)
        .field("plan3lock", &MainMenuManager_AP::plan3lock)
        .field("plan4lock", &MainMenuManager_AP::plan4lock)
        .field("plan5lock", &MainMenuManager_AP::plan5lock)
        .field("plan6lock", &MainMenuManager_AP::plan6lock)
        .field("plan1_GLow", &MainMenuManager_AP::plan1_GLow)
        .field("plan2_GLow", &MainMenuManager_AP::plan2_GLow)
        .field("plan3_GLow", &MainMenuManager_AP::plan3_GLow)
        .field("plan4_GLow", &MainMenuManager_AP::plan4_GLow)
        .field("plan5_GLow", &MainMenuManager_AP::plan5_GLow)
        .field("plan6_GLow", &MainMenuManager_AP::plan6_GLow)
        .field("cointext", &MainMenuManager_AP::cointext)
        .field("Sound", &MainMenuManager_AP::Sound)
        .field("btnsound", &MainMenuManager_AP::btnsound)
        .field("PlaneSwipe", &MainMenuManager_AP::PlaneSwipe)
        .field("heli1", &MainMenuManager_AP::heli1)
        .field("heli2", &MainMenuManager_AP::heli2)
        .field("heli3", &MainMenuManager_AP::heli3)
        .field("heli4", &MainMenuManager_AP::heli4)
        .field("heli5", &MainMenuManager_AP::heli5)
        .field("heli6", &MainMenuManager_AP::heli6)
        .field("t", &MainMenuManager_AP::t)
        .field("status", &MainMenuManager_AP::status)
        .field("AlertS", &MainMenuManager_AP::AlertS)
        .field("moreGamesUrl", &MainMenuManager_AP::moreGamesUrl)
        .field("rateUsUrl", &MainMenuManager_AP::rateUsUrl)
        .field("privacyPolicyUrl", &MainMenuManager_AP::privacyPolicyUrl)
        .staticField("plane_number", &MainMenuManager_AP::plane_number)
        .method("StartBtn", &MainMenuManager_AP::StartBtn)
        .method("MissionsMode", &MainMenuManager_AP::MissionsMode)
        .method("trainnyMode", &MainMenuManager_AP::trainnyMode)
        .method("RescueMode", &MainMenuManager_AP::RescueMode)
        .method("PlayLvlBtn", &MainMenuManager_AP::PlayLvlBtn)
        .method("Mode_back", &MainMenuManager_AP::Mode_back)
        .method("LevelBackBtn", &MainMenuManager_AP::LevelBackBtn)
        .method("HeliBackBtn", &MainMenuManager_AP::HeliBackBtn)
        .method("Heli_StartBtn", &MainMenuManager_AP::Heli_StartBtn)
        .method("Setting_Btn", &MainMenuManager_AP::Setting_Btn)
        .method("SettingBackBtn", &MainMenuManager_AP::SettingBackBtn)
        .method("QuitBtn", &MainMenuManager_AP::QuitBtn)
        .method("YesBtn", &MainMenuManager_AP::YesBtn)
        .method("NoBtn", &MainMenuManager_AP::NoBtn)
        .method("MoreGames", &MainMenuManager_AP::MoreGames)
        .method("RateUs", &MainMenuManager_AP::RateUs)
        .method("PrivacyPolicy", &MainMenuManager_AP::PrivacyPolicy)
        .method("SoundOn", &MainMenuManager_AP::SoundOn)
        .method("SoundOff", &MainMenuManager_AP::SoundOff)
        .method("ShopBtn", &MainMenuManager_AP::ShopBtn)
        .method("ShopBtn_back", &MainMenuManager_AP::ShopBtn_back)
        .method("NoInternetPanel", &MainMenuManager_AP::NoInternetPanel)
        .method("Missions_mode", &MainMenuManager_AP::Missions_mode)
        .method("Trainning_mode", &MainMenuManager_AP::Trainning_mode)
        .method("Rescue_mode", &MainMenuManager_AP::Rescue_mode)
        .method("Airplane1", &MainMenuManager_AP::Airplane1)
        .method("Airplane2", &MainMenuManager_AP::Airplane2)
        .method("Airplane3", &MainMenuManager_AP::Airplane3)
        .method("Airplane4", &MainMenuManager_AP::Airplane4)
        .method("Airplane5", &MainMenuManager_AP::Airplane5)
        .method("Airplane6", &MainMenuManager_AP::Airplane6)
        .method("Buyplane", &MainMenuManager_AP::Buyplane);
}

// Puts the separately named fields into a table indexed by aircraft number, so the other methods
// can loop over them. Aircraft 1 has no lock markers, and the code that touches them handles only
// aircraft 2 to 6. Run this after Heli1 is set; handlers that change Heli1 later must update
// slots_[1].preview as well.
void MainMenuManager_AP::gatherSlots() {
    slots_[1] = {Heli1, Heli1_Specs, {}, {}, plan1_GLow, heli1};
    slots_[2] = {Heli2, Heli2_Specs, plan2lock, plan2unlock, plan2_GLow, heli2};
    slots_[3] = {Heli3, Heli3_Specs, plan3lock, plan3unlock, plan3_GLow, heli3};
    slots_[4] = {Heli4, Heli4_Specs, plan4lock, plan4unlock, plan4_GLow, heli4};
    slots_[5] = {Heli5, Heli5_Specs, plan5lock, plan5unlock, plan5_GLow, heli5};
    slots_[6] = {Heli6, Heli6_Specs, plan6lock, plan6unlock, plan6_GLow, heli6};
}

void MainMenuManager_AP::start() {
    show(status, false);
    // Aircraft 1 has two models, `helicopter` for missions and `_plane` for training. In any other
    // mode Heli1 and the two buttons are left as they were.
    if (mode() == keys::ModeMissions) {
        show(_HeliBtn, true);
        show(_planeBtn, false);
        Heli1 = helicopter;
    } else if (mode() == keys::ModeTraining) {
        show(_HeliBtn, false);
        show(_planeBtn, true);
        Heli1 = _plane;
    }
    gatherSlots();
    // The slot table must exist before the two calls after this one, because both read it.
    if (GameManager_AP::IsHelipnl) returnFromLevel();
    refreshOwnedMarkers();
    selectFromAlertKeys(false);
}

// Picks the panel to open after a level from the stored mode and that mode's progress. Once the
// progress reaches the mode's number of levels, the player gets the mode choice instead of another
// level. Unfinished missions lead to the aircraft selection, while training and rescue lead to
// their level lists.
void MainMenuManager_AP::returnFromLevel() {
    switch (mode()) {
        case keys::ModeMissions: {
            const int done = Prefs::getInt(keys::RedCircle);
            show(MainMenuPnl, false);
            if (done >= kMissions) {
                show(ModeSelection, true);
            } else {
                show(HeliSelection, true);
                show(HeliEnvoirment, true);
            }
            break;
        }
        case keys::ModeTraining: {
            const int done = Prefs::getInt(keys::T_RedCircle);
            show(MainMenuPnl, false);
            show(done >= kTrainingLevels ? ModeSelection : LevelPnl_trainny, true);
            break;
        }
        case keys::ModeRescue: {
            const int done = Prefs::getInt(keys::R_RedCircle);
            show(MainMenuPnl, false);
            show(done >= kRescueLevels ? ModeSelection : RescueLevelSelection, true);
            break;
        }
        default:
            break;
    }
    // Cleared for an unknown mode too, so one request is answered by one menu start only.
    GameManager_AP::IsHelipnl = false;
}

void MainMenuManager_AP::update() {
    // The other modes do not touch this button, so it keeps the state it had when missions were
    // left.
    if (mode() == keys::ModeMissions)
        if (Button* start = t.get())
            start->interactable = strongEnough(Prefs::getInt(keys::NewLevels), plane_number);

    if (Text* label = cointext.get()) {
        char buffer[16];
        // Sixteen characters hold any 32-bit int, at most 11 with the sign, so the conversion
        // cannot run out of room.
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, Prefs::getInt(keys::p_Cash)).ptr;
        const std::string_view cash(buffer, std::size_t(end - buffer));
        // The label is assigned only when the digits differ, which leaves its text alone on steady
        // frames.
        if (label->text != cash) label->text.assign(cash);
    }

    // An acknowledged alert takes the player from the loading screen back to the aircraft
    // selection. The flag is cleared here so that this happens once per acknowledgement, and the
    // planeAlert keys then decide which aircraft is on show.
    if (Loadings::Alert) {
        show(HeliSelection, true);
        show(HeliEnvoirment, true);
        show(LevelSelectionPnl, false);
        show(LevelPnl_trainny, false);
        show(loading_pnl1, false);
        Loadings::Alert = false;
        selectFromAlertKeys(true);
    }

    refreshOwnedMarkers();
    // Missions count from 1. A stored 0 would fall into the band of missions 2 and 3 in both
    // strongEnough and alertBand.
    if (Prefs::getInt(keys::NewLevels) <= 0) Prefs::setInt(keys::NewLevels, 1);
    // Following the setting every frame makes the sound object react to SoundOn and SoundOff even
    // when those only store the value.
    show(Sound, soundsOn());
}

void MainMenuManager_AP::clickSound() const {
    if (soundsOn())
        if (AudioSource* s = btnsound.get()) s->play();
}

// Panels and modes ------------------------------------------------------------------------------

void MainMenuManager_AP::StartBtn() {
    clickSound();
    show(MainMenuPnl, false);
    show(ModeSelection, true);
}

// The mode must be stored before the player presses play, because PlayLvlBtn branches on the
// stored value.
void MainMenuManager_AP::MissionsMode() {
    clickSound();
    show(ModeSelection, false);
    Prefs::setInt(keys::ModeSelection, keys::ModeMissions);
    show(LevelSelectionPnl, true);
    show(LevelPnl_trainny, false);
}

// Checks aircraft 2 to 6 only. The callers use it to avoid showing aircraft 1's model on top of
// another one already on display.
bool MainMenuManager_AP::anyOtherPreviewActive() const {
    for (const Ref<GameObject>* p : {&Heli2, &Heli3, &Heli4, &Heli5, &Heli6})
        if (shownInScene(*p)) return true;
    return false;
}

void MainMenuManager_AP::trainnyMode() {
    clickSound();
    show(ModeSelection, false);
    // The selection objects are shown before the preview check further down, since a preview
    // placed under them would otherwise count as hidden.
    show(HeliSelection, true);
    show(HeliEnvoirment, true);
    Prefs::setInt(keys::ModeSelection, keys::ModeTraining);
    if (!anyOtherPreviewActive()) show(_plane, true);
    show(helicopter, false);
    show(_HeliBtn, false);
    show(_planeBtn, true);
    Heli1 = _plane;
    // selectAircraft reads the slot table and not Heli1, so without this line choosing aircraft 1
    // would still bring up the previous mode's model.
    slots_[1].preview = Heli1;
}

void MainMenuManager_AP::RescueMode() {
    show(status, true);
    clickSound();
    show(ModeSelection, false);
    show(RescueLevelSelection, true);
    // Stored before the call to PlayLvlBtn, which therefore takes its non-mission path and opens
    // the loading screen at once.
    Prefs::setInt(keys::ModeSelection, keys::ModeRescue);
    PlayLvlBtn();
}

// Training and rescue go straight to the loading screen. Missions go through the aircraft
// selection first, where an alert panel matching the mission is shown and Heli_StartBtn continues
// to the loading screen.
void MainMenuManager_AP::PlayLvlBtn() {
    if (mode() != keys::ModeMissions) {
        clickSound();
        show(loading_pnl1, true);
        return;
    }
    show(LevelSelectionPnl, false);
    show(LevelPnl_trainny, false);
    show(HeliSelection, true);
    show(HeliEnvoirment, true);
    const std::size_t band = alertBand(Prefs::getInt(keys::NewLevels));
    // A list with too few panels shows no alert. For mission 4 the band is 2, so AlertS needs at
    // least three items.
    if (band < AlertS.size()) show(AlertS[band], true);
    show(helicopter, !anyOtherPreviewActive());
    show(_plane, false);
    show(_HeliBtn, true);
    show(_planeBtn, false);
    Heli1 = helicopter;
    slots_[1].preview = Heli1;
}

void MainMenuManager_AP::Mode_back() {
    clickSound();
    show(MainMenuPnl, true);
    show(ModeSelection, false);
}

// One handler serves all three level lists, so it hides each of them whichever one was open.
void MainMenuManager_AP::LevelBackBtn() {
    clickSound();
    show(LevelSelectionPnl, false);
    show(LevelPnl_trainny, false);
    show(RescueLevelSelection, false);
    show(ModeSelection, true);
}

void MainMenuManager_AP::HeliBackBtn() {
    clickSound();
    show(HeliSelection, false);
    show(HeliEnvoirment, false);
    show(MainMenuPnl, true);
}

// Missions already have their level at this point and start loading, whereas training still has to
// choose one from its list. In any other mode only the aircraft selection is closed.
void MainMenuManager_AP::Heli_StartBtn() {
    clickSound();
    if (mode() == keys::ModeMissions) {
        show(loading_pnl1, true);
        show(LevelSelectionPnl, true);
    } else if (mode() == keys::ModeTraining) {
        show(LevelSelectionPnl, false);
        show(LevelPnl_trainny, true);
    }
    show(HeliSelection, false);
    show(HeliEnvoirment, false);
}

void MainMenuManager_AP::Setting_Btn() {
    clickSound();
    show(SettingPnl, true);
}

void MainMenuManager_AP::SettingBackBtn() {
    clickSound();
    show(SettingPnl, false);
}

void MainMenuManager_AP::QuitBtn() {
    show(QuitPnl, true);
    clickSound();
}

void MainMenuManager_AP::YesBtn() {
    Application::quit();
    clickSound();
}

void MainMenuManager_AP::NoBtn() {
    show(QuitPnl, false);
    clickSound();
}

// The click is heard even when the device is offline; in that case nothing opens.
void MainMenuManager_AP::openLink(const std::string& url) {
    clickSound();
    if (Application::internetReachability() != NetworkReachability::NotReachable) Application::openUrl(url);
}

void MainMenuManager_AP::MoreGames() {
    openLink(moreGamesUrl);
}
void MainMenuManager_AP::RateUs() {
    openLink(rateUsUrl);
}
void MainMenuManager_AP::PrivacyPolicy() {
    openLink(privacyPolicyUrl);
}

// The preview sources follow a switch only when it is pressed while already in that position.
void MainMenuManager_AP::SoundOn() {
    // The old value is tested before the new one is stored. Switching from off to on therefore
    // only writes 1 here, and a second press enables the engine sources.
    if (Prefs::getInt(keys::Sounds_on) == 1) {
        clickSound();
        show(Sound, true);
        for (int n = 1; n <= kAircraft; ++n)
            if (AudioSource* s = slots_[n].engine.get()) s->setEnabled(true);
    }
    Prefs::setInt(keys::Sounds_on, 1);
}

// Mirrors SoundOn but plays no click: the first press stores 0, and a press while already at 0
// disables the engine sources.
void MainMenuManager_AP::SoundOff() {
    if (Prefs::getInt(keys::Sounds_on) == 0) {
        show(Sound, false);
        for (int n = 1; n <= kAircraft; ++n)
            if (AudioSource* s = slots_[n].engine.get()) s->setEnabled(false);
    }
    Prefs::setInt(keys::Sounds_on, 0);
}

void MainMenuManager_AP::ShopBtn() {
    show(MainMenuPnl, false);
}
void MainMenuManager_AP::ShopBtn_back() {
    show(MainMenuPnl, true);
}
void MainMenuManager_AP::NoInternetPanel() {}

// Level lists -----------------------------------------------------------------------------------

void MainMenuManager_AP::Missions_mode(int missionIndex) {
    // The list registers itself through `instance`; while that is empty, the choice is still
    // stored.
    if (levelslect_AP* list = levelslect_AP::instance.get()) show(list->levelSelectBtn_mission, true);
    clickSound();
    // The number is stored as given, with no upper check. update later raises anything below 1 to
    // 1.
    Prefs::setInt(keys::NewLevels, missionIndex);
    logChoice(Prefs::getInt(keys::NewLevels), "Missions_mode");
}

void MainMenuManager_AP::Trainning_mode(int trainnyIndex) {
    if (levelslect_trainny* list = levelslect_trainny::instance.get())
        show(list->levelSelectBtn_trainny, true);
    clickSound();
    Prefs::setInt(keys::T_NewLevels, trainnyIndex);
    logChoice(Prefs::getInt(keys::T_NewLevels), "Trainning_mode");
}

void MainMenuManager_AP::Rescue_mode() {
    clickSound();
    // Unlike the other two handlers, this one takes no level number: it keeps the stored one and
    // only turns 0 into 1.
    if (Prefs::getInt(keys::R_NewLevels) == 0) Prefs::setInt(keys::R_NewLevels, 1);
    logChoice(Prefs::getInt(keys::R_NewLevels), "Rescue_mode");
}

// Aircraft selection ----------------------------------------------------------------------------

void MainMenuManager_AP::selectAircraft(int n, bool withSound, bool withGlow) {
    if (withSound && soundsOn())
        if (AudioSource* s = PlaneSwipe.get()) s->play();
    if (n == 1) {
        // "Plan1" is never written: aircraft 1 needs no purchase.
        if (Prefs::getInt(keys::Plan[1]) == 0) show(BuyBtn, false);
    } else {
        // Only 0 and 1 are handled; any other stored value leaves the buy button and markers as
        // they are.
        const int ownership = Prefs::getInt(keys::Plan[n]);
        if (ownership == 0) {
            show(BuyBtn, true);
            show(slots_[n].lock, true);
            show(slots_[n].unlocked, false);
        } else if (ownership == 1) {
            show(slots_[n].unlocked, true);
            show(slots_[n].lock, false);
            show(BuyBtn, false);
        }
    }
    // Aircraft 3 gives 2, which plane_activator uses directly as its index into `players`.
    plane_number = n - 1;
    for (int k = 1; k <= kAircraft; ++k) {
        if (k == n) continue;
        show(slots_[k].preview, false);
        show(slots_[k].card, false);
    }
    show(slots_[n].preview, true);
    show(slots_[n].card, true);
    // This must follow the preview changes, because the glow is placed on the first preview found
    // active.
    if (withGlow) _GlowChecking();
}

void MainMenuManager_AP::Airplane1() {
    selectAircraft(1, true, true);
}
void MainMenuManager_AP::Airplane2() {
    selectAircraft(2, true, true);
}
void MainMenuManager_AP::Airplane3() {
    selectAircraft(3, true, true);
}
void MainMenuManager_AP::Airplane4() {
    selectAircraft(4, true, true);
}
void MainMenuManager_AP::Airplane5() {
    selectAircraft(5, true, true);
}
void MainMenuManager_AP::Airplane6() {
    selectAircraft(6, true, true);
}

// Lights the glow of the lowest-numbered active preview and turns the others off. When no preview
// is active, the glows stay as they were.
void MainMenuManager_AP::_GlowChecking() {
    for (int n = 1; n <= kAircraft; ++n) {
        if (!activeSelf(slots_[n].preview)) continue;
        for (int k = 1; k <= kAircraft; ++k) show(slots_[k].glow, k == n);
        return;
    }
}

// Finds the first visible preview among aircraft 2 to 6 and returns its price, for example 13000
// for aircraft 4. The result is 0 when none is visible, as when aircraft 1 is on show.
int MainMenuManager_AP::priceOnShow() const {
    int n = 2;
    while (n <= kAircraft && !shownInScene(slots_[n].preview)) ++n;
    return n > kAircraft ? 0 : kPrices[n];
}

void MainMenuManager_AP::Buyplane() {
    clickSound();
    // The same search as in priceOnShow, so the amount charged is the one that method reports.
    // Keep the two in step.
    int n = 2;
    while (n <= kAircraft && !shownInScene(slots_[n].preview)) ++n;
    if (n > kAircraft) return;
    // An exact balance is enough. With 9500 in cash, aircraft 3 at 9000 leaves 500.
    if (Prefs::getInt(keys::p_Cash) < kPrices[n]) return;
    Prefs::setInt(keys::p_Cash, Prefs::getInt(keys::p_Cash) - kPrices[n]);
    show(BuyBtn, false);
    // The value 1 is what selectAircraft and refreshOwnedMarkers read as owned, so the purchase
    // persists through this key.
    Prefs::setInt(keys::Plan[n], 1);
    show(slots_[n].lock, false);
    show(slots_[n].unlocked, true);
}

// Only ever switches markers to owned and never brings a lock back. As update calls it each frame,
// an ownership key written elsewhere shows up without reopening the menu.
void MainMenuManager_AP::refreshOwnedMarkers() {
    for (int n = 2; n <= kAircraft; ++n) {
        if (Prefs::getInt(keys::Plan[n]) != 1) continue;
        show(slots_[n].lock, false);
        show(slots_[n].unlocked, true);
    }
}

// The loop does not stop at the first match, so the highest aircraft with its key set wins: keys 2
// and 5 end with plane_number 4. With no key set, the current selection stays.
void MainMenuManager_AP::selectFromAlertKeys(bool withGlow) {
    for (int n = 1; n <= kAircraft; ++n)
        if (Prefs::getInt(keys::planeAlert[n]) == 1) selectAircraft(n, false, withGlow);
}

}  // namespace sky
