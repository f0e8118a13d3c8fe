#pragma once
// The main menu. This declaration carries its class-wide aircraft choice.
//
// Title, mode choice, the three level lists, the aircraft selection with purchase, settings, quit
// and three outside links; the main menu's own sound switch "Sounds_on"; and, back from a completed
// level, the panel from which the next level of the same mode is chosen.
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Core.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace sky {

class MainMenuManager_AP : public Behaviour {
  public:
    /// Aircraft chosen in the main menu, 0 to 5; not stored.
    static inline int plane_number = 0;

    static constexpr int kAircraft = 6;
    static constexpr int kMissions = 15;
    static constexpr int kTrainingLevels = 10;
    static constexpr int kRescueLevels = 8;

    static void registerType();

    /// Previews of aircraft 1 in missions and in training mode.
    Ref<GameObject> helicopter;
    Ref<GameObject> _plane;
    Ref<GameObject> LevelSelectionPnl;
    Ref<GameObject> RescueLevelSelection;
    Ref<GameObject> LevelPnl_trainny;
    /// The loading screen panel.
    Ref<GameObject> loading_pnl1;
    Ref<GameObject> QuitPnl;
    Ref<GameObject> MainMenuPnl;
    Ref<GameObject> SettingPnl;
    Ref<GameObject> HeliSelection;
    Ref<GameObject> HeliEnvoirment;
    Ref<GameObject> ModeSelection;
    /// Previews of aircraft 2 to 6.
    Ref<GameObject> Heli2, Heli3, Heli4, Heli5, Heli6;
    /// Cards with the figures of aircraft 1 to 6.
    Ref<GameObject> Heli1_Specs, Heli2_Specs, Heli3_Specs, Heli4_Specs, Heli5_Specs, Heli6_Specs;
    Ref<GameObject> BuyBtn;
    /// Selection buttons of aircraft 1 in training and in missions mode.
    Ref<GameObject> _planeBtn, _HeliBtn;
    /// "Owned" and "locked" markers of aircraft 2 to 6.
    Ref<GameObject> plan2unlock, plan3unlock, plan4unlock, plan5unlock, plan6unlock;
    Ref<GameObject> plan2lock, plan3lock, plan4lock, plan5lock, plan6lock;
    /// Highlight of the selected aircraft's button.
    Ref<GameObject> plan1_GLow, plan2_GLow, plan3_GLow, plan4_GLow, plan5_GLow, plan6_GLow;
    /// The cash balance.
    Ref<Text> cointext;
    /// Shown while "Sounds_on" is 1.
    Ref<GameObject> Sound;
    Ref<AudioSource> btnsound;
    Ref<AudioSource> PlaneSwipe;
    /// Engine sounds of the six previews.
    Ref<AudioSource> heli1, heli2, heli3, heli4, heli5, heli6;
    /// Start button of the aircraft selection; in missions mode only a strong enough aircraft enables it.
    Ref<Button> t;
    /// Shown when rescue mode is chosen.
    Ref<GameObject> status;
    /// Aircraft alert panels of the missions mode, by band of missions.
    std::vector<Ref<GameObject>> AlertS;
    /// Addresses of the three links (the maker's page and this game's page in the app store, the
    /// privacy policy); they open only when the link table holds them.
    std::string moreGamesUrl;
    std::string rateUsUrl;
    std::string privacyPolicyUrl;

    void start() override;
    void update() override;

    // Panels and modes.
    void StartBtn();
    void MissionsMode();
    void trainnyMode();
    void RescueMode();
    void PlayLvlBtn();
    void Mode_back();
    void LevelBackBtn();
    void HeliBackBtn();
    void Heli_StartBtn();
    void Setting_Btn();
    void SettingBackBtn();
    void QuitBtn();
    void YesBtn();
    void NoBtn();
    void MoreGames();
    void RateUs();
    void PrivacyPolicy();
    void SoundOn();
    void SoundOff();
    void ShopBtn();
    void ShopBtn_back();
    void NoInternetPanel();

    // Level lists.
    void Missions_mode(int missionIndex);
    void Trainning_mode(int trainnyIndex);
    void Rescue_mode();

    // Aircraft selection.
    void Airplane1();
    void Airplane2();
    void Airplane3();
    void Airplane4();
    void Airplane5();
    void Airplane6();
    void Buyplane();

    /// Cash price of the aircraft on show that Buyplane would buy; 0 when none is for sale.
    int priceOnShow() const;

  private:
    /// What belongs to aircraft N (1 … 6) of the selection screen.
    struct AircraftSlot {
        Ref<GameObject> preview;
        Ref<GameObject> card;
        Ref<GameObject> lock;
        Ref<GameObject> unlocked;
        Ref<GameObject> glow;
        Ref<AudioSource> engine;
    };
    void gatherSlots();
    void clickSound() const;
    void selectAircraft(int n, bool withSound, bool withGlow);
    void _GlowChecking();
    void refreshOwnedMarkers();
    void selectFromAlertKeys(bool withGlow);
    void returnFromLevel();
    void openLink(const std::string& url);
    bool anyOtherPreviewActive() const;

    Ref<GameObject> Heli1;
    AircraftSlot slots_[kAircraft + 1];
};

}  // namespace sky
