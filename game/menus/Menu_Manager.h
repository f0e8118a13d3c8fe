#pragma once
// The classic menu. This declaration carries its class-wide flag.
//
// Title, store, level panel, settings and quit panel of the classic front end. Panels close with
// their clip played backwards and the swap follows a second later in a scheduled call; a shown level
// gets its entry fee text and its objective typed letter by letter; a level starts only when the
// life balance covers the fee that is due. The back key walks back through the panels, at most once
// every two seconds.
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/Core.h"
#include "engine/ui/Text.h"

namespace sky {

class Menu_Manager : public Behaviour {
  public:
    /// The classic store was opened on the way to a level.
    static inline bool isPlay = false;

    static void registerType();

    static inline Ref<Menu_Manager> instance;
    /// Not used.
    Ref<GameObject> store_manager_;
    Ref<GameObject> player;
    /// The aircraft on the title panel.
    Ref<GameObject> static_plane;
    /// Title panel, with the clip "menu_anim".
    Ref<GameObject> menu;
    Ref<GameObject> quitDialogue;
    /// Level panel, with the clip "levels_anim".
    Ref<GameObject> levelsDialogue;
    /// Highlighted and plain forms of the six level buttons.
    std::vector<Ref<GameObject>> levels_buttons;
    std::vector<Ref<GameObject>> levels_disable_buttons;
    /// Entry fee of the shown level while it is due.
    Ref<Text> missions_Text;
    std::vector<Ref<GameObject>> plane_images;
    Ref<GameObject> settingDialogue;
    Ref<GameObject> soundOn;
    Ref<GameObject> soundOff;
    Ref<GameObject> musicOn;
    Ref<GameObject> musicOff;
    /// Store panel, with the clip "store_anim".
    Ref<GameObject> store_obj;
    Ref<GameObject> bg_Menu_Sprite;
    Ref<GameObject> bg_Store_Sprite;
    /// Development switch: wipe the preferences store every frame.
    bool deletePrefs = false;
    /// Development switch: every classic level may be started.
    bool unlock_All_levels = false;
    /// Enabled and disabled forms of the level start button ("start" in scene files).
    Ref<GameObject> start_;
    Ref<GameObject> start_disable;
    Ref<GameObject> locked_levels;
    Ref<GameObject> locked_levels_temp;
    std::vector<Ref<GameObject>> locked_levels_other;
    std::vector<Ref<GameObject>> locked_levels_other_temp;
    /// Shown while a level is about to load.
    Ref<GameObject> loading;
    /// Shown briefly while the store opens.
    Ref<GameObject> temploading;
    Ref<Text> level_Number_Text;
    /// The store's aircraft slider, shown once the store has opened.
    Ref<GameObject> container_Slider;
    Ref<GameObject> health_dialogue;
    /// The coin dialogue and the life dialogue of the store.
    Ref<GameObject> inapp_cash_dialogue;
    Ref<GameObject> ad_life_dialogue;
    /// Objective text of each classic level.
    std::vector<std::string> all_objective_text;
    /// One objective label per level.
    std::vector<Ref<Text>> mission;
    /// Game seconds between typed letters.
    float letterPause = 0.2f;
    /// Offer to unlock the next level with a video.
    Ref<GameObject> video_panel;
    /// A video for a level was asked for; nothing reads it.
    static inline bool is_videoForlevel = false;

    static constexpr int kLevels = 6;

    void awake() override;
    void start() override;
    void update() override;

    void play();
    void store_View();
    void storeToMenu();
    void select_level_dialogue();
    void levelToMenu();
    void setting();
    void backToMenu();
    void noButton();
    void yesButton();
    void level1_Button();
    void level2_Button();
    void level3_Button();
    void level4_Button();
    void level5_Button();
    void level6_Button();
    void load_level();
    void startLevel();
    void level1();
    void level2();
    void level3();
    void level4();
    void level5();
    void level6();
    void watch_video();
    void close_videoPanel();
    void MenuSound_click(int status);
    void MenuMusic_click(int status);
    void sound();
    void music();
    void more();
    void link_Zenthar();
    void link_Kestravo();
    void fbShare();
    void buslink();
    void trucklink();

    void play_click_anim();
    void delay_play();
    void storeToMenu_anim_play();
    void store_2_menu();
    void level_2_menu();
    void level_2_menu_activation();
    void back_2_menu();
    void back_2_menu_anim();
    void play_quit();
    void quit_reverse_anim();
    void play_click_anim_active();
    void anim_played_set();
    void activate_container_Slider();
    void activate_loading();
    void activate_temploading();
    void deactivate_temploading();
    void disable_text();
    void level_unlocked_refresh();
    void level_selection_pannel();

    /// The typewriter: types the shown level's objective into its label.
    Routine print_text();

    /// Addresses of the two cross-promotion links; they open only when the link table holds them.
    std::string busGameUrl;
    std::string truckGameUrl;

  private:
    void showLevel(int level);
    void loadThroughSlider(int buildIndex);
    void backKey();

    bool isEscape = false;
    bool isSound = true;
    bool isMusic = true;
    int level_number = 1;
    int levelUnlocked = 0;
    int level_unlocked = 1;
    Ref<Animation> menu_ani;
    Ref<Animation> store_ani;
    Ref<Animation> quit_ani;
    Ref<Animation> level_ani;
    Ref<Animation> setting_ani;
    bool anim_played = true;
    std::vector<std::string> obj_text;
    int level_played = 0;
};

}  // namespace sky
