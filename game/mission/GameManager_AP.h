#pragma once
// The level manager: one per level scene. It activates the chosen aircraft, runs the opening camera
// sequence, hands control to the player, pauses and resumes, processes the first of completion and
// failure once, pays the level reward, burns fuel in steps, charges the classic entry fee and leaves the
// scene. Its class-wide fields (the level flags) are the shared state of a level.
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/audio/Audio.h"
#include "engine/core/Core.h"
#include "engine/render/Camera.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace sky {

class HeliController;

class GameManager_AP : public Behaviour {
  public:
    static void registerType();

    Ref<GameObject> pauseDialogue;
    Ref<GameObject> completeDialogue;
    Ref<GameObject> failedDialogue;
    /// The level teaches the throttle: a hint runs until the player first pushes it.
    bool isDemo_level = false;
    static inline bool IsHelipnl = false;
    /// The level opens with the long camera intro.
    bool isEmergencylanding = false;
    static inline bool isPause = false;
    static inline bool isComplete = false;
    bool isCompleteOnce = true;
    bool isFailedOnce = true;
    static inline bool isLevelShow = false;
    static inline bool isFailed = false;
    static inline bool end_fuel_once = false;
    /// Latched the first time a fuel step sees the throttle above 0.
    bool isConsumeFuel = false;
    static inline bool isLevel_Continue = false;
    /// The pass-through cue has not played yet.
    bool isSquare_Sound = true;
    /// The low-fuel stop has not happened yet in this level.
    bool alert_fuel_once = true;
    static inline bool ad_bonus_health = true;
    bool isPlaying = false;
    /// Seconds from the level start to the first fuel step.
    float fuel_decrease_rate = 50;
    Ref<Text> life_Health;
    Ref<Text> cashEarned;
    Ref<Text> lifeCash;
    Ref<Text> current_level_text;
    /// Build index of the menu scene that Menu, Next and Continue return to.
    int menuLevelNumber = 1;
    /// Number of this level; classic levels 2 to 7 carry an entry fee.
    int current_Level = 1;
    static inline int current_Level_unlocked = 1;
    /// In-memory cash balance.
    static inline int score = 0;
    /// Cash earned in this level.
    int current_score = 0;
    int currentLevelNumber = 0;
    /// In-memory life balance.
    static inline int index = 100000;
    /// Index of the gauge image shown; 11 is a full tank, below 0 the tank is empty.
    int fuel_index = 11;
    static inline int sprite_obj_count = 0;
    int player_number = 0;
    int add_health_val = 0;
    /// Entry fees paid so far; mirrors the stored value.
    int level_played = 0;
    std::vector<Ref<GameObject>> Player_Collection;
    Ref<GameObject> player;
    Ref<GameObject> gamePlay;
    Ref<GameObject> joyStick;
    Ref<GameObject> Camera_Start_anim;
    Ref<Camera> main_Camera;
    Ref<GameObject> loading;
    Ref<GameObject> Alert;
    std::vector<Ref<GameObject>> stars_on_Complete;
    Ref<GameObject> throtle_Slider;
    Ref<Slider> th_Slider;
    Ref<GameObject> handle_anim;
    Ref<GameObject> hand;
    Ref<GameObject> squareCheckPoint;
    Ref<GameObject> Wrong_Landing;
    Ref<HeliController> hel;
    static inline Ref<GameManager_AP> instance;
    std::vector<Ref<GameObject>> fuel;
    Ref<GameObject> alert_fuel;
    Ref<GameObject> fuel_Counter_bg;
    Ref<GameObject> fuel_end_text;
    Ref<AudioSource> engineAudio;
    Ref<Animation> play_anim;
    Ref<AudioSource> fuel_audio;

    void awake() override;
    void start() override;
    void update() override;

    // Panel buttons.
    void onPauseClick();
    void onResumeClick();
    void Continue();
    void onMenuClick();
    void onNextClick();
    void onRestartClick();

    // Scheduled calls and entry points for the scene's content.
    void countScore();
    void play_throtle_animation();
    void level_type();
    void mianCam();
    void game_Play_active();
    void game_Play_Sound();
    void functionInvoke();
    void mission_complete_Reward();
    void mission_complete_Welldone();
    void time_scale();
    void time_scale1();
    void time_scale_down();
    void segull_camera();
    void came_on();

    // Fuel, entry fee and rewards.
    void show_health();
    void changeFuelImage();
    void gameplay_active();
    void Bonus_health();
    void bonus_health_granted();
    void Bonus_fuel();
    void bonus_fuel_granted(int fuel_val);
    void close_fuel_bonus();
    void inap_player_Health_granted();
    void inap_player_Health_granted2();

    /// One row of the completion reward, by route items collected.
    struct Reward {
        int cash;
        int stars;
        float starSoundAt[3];
        int life;
        const char* lifeLabel;
    };
    static const Reward& rewardFor(int itemsCollected);

    /// Entry fee of a classic level and the paid-fee count at which it is due; 0 fee for other levels.
    struct EntryFee {
        int dueAtPlayed;
        int fee;
    };
    static EntryFee entryFeeFor(int level);

    /// Seconds after a pause at which the time scale drops to 0.
    static constexpr float kPauseFreezeDelay = 0.2f;

  private:
    void reportMissingReferences() const;
    void handleBackKey(bool& skipEndChecks);
    void processCompletion();
    void processFailure();
    void resumeCommon();
    void pausePanels();
    void leaveTo(int buildIndex);
    void restartLevel();
    void button_click_sound();
};

}  // namespace sky
