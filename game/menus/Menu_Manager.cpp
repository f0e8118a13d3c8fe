/*
 * Runs the menu scene by showing one panel and hiding another: main menu, store, level list,
 * settings and quit dialogue. Most swaps take two steps: a method starts a clip in reverse or just
 * waits, and a delayed call then changes the panels. Those delayed calls, like the level loaders
 * and the typewriter routine, are started by the names given in registerType. Choosing a level
 * sets level_number, which the button display, the fee check and the typed objective text all
 * read. Stored progress is read in awake, before start picks the opening panel, and the Back key
 * is ignored while anim_played is false.
 */
#include "game/menus/Menu_Manager.h"

#include <string_view>

#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/prefs/Prefs.h"
#include "game/audio/MyAudioSettings.h"
#include "game/audio/PlaySound.h"
#include "game/mission/GameManager_AP.h"
#include "game/state/Keys.h"
#include "game/state/SceneRefs.h"
#include "game/store/Store_Manager.h"

namespace sky {

namespace {

// The clip name has to be the same in playBackwards and speedBackToOne, since speed and time are
// set on the clip by name.
constexpr const char* kMenuClip = "menu_anim";
constexpr const char* kStoreClip = "store_anim";
constexpr const char* kLevelsClip = "levels_anim";
// Time between starting a reversed clip and swapping the panels. The panel is hidden after this
// second whatever the clip's length, so a longer clip is cut short.
constexpr float kSwapDelay = 1.0f;
// Longer than kSwapDelay, so a swap begun by one Back press has finished before the next press is
// accepted.
constexpr float kBackKeyLock = 2.0f;
// The loading panel stays up this long before the level's loader is called.
constexpr float kLoadDelay = 2.0f;

// One row per level, so fee, label and loader stay in step. The fee is compared with the stored
// balance in load_level, feeText is the same amount as shown to the player, and loader must match
// a method name in registerType because it is handed to invoke.
struct ClassicLevel {
    int fee;
    const char* feeText;
    const char* loader;
};

// Level L is entry L − 1; it loads build index L + 1.
constexpr ClassicLevel kClassicLevels[Menu_Manager::kLevels] = {
    {10000, "Level Price : 10000", "level1"}, {10000, "Level Price : 10000", "level2"},
    {20000, "Level Price : 20000", "level3"}, {30000, "Level Price : 30000", "level4"},
    {40000, "Level Price : 40000", "level5"}, {50000, "Level Price : 50000", "level6"},
};

// Asks for activity in the hierarchy, so a panel that is switched on under a hidden parent counts
// as not shown. An empty reference counts as not shown too.
bool shown(const Ref<GameObject>& object) {
    GameObject* o = object.get();
    return o && o->activeInHierarchy();
}

// An index past the end is ignored, so a scene may fill these lists with fewer entries than there
// are levels.
void showItem(const std::vector<Ref<GameObject>>& list, std::size_t index, bool on) {
    if (index < list.size()) show(list[index], on);
}

void click() {
    if (PlaySound* sound = PlaySound::instance.get()) sound->PlayButtonSound();
}

// Starts at the clip's end, because at speed -1 a clip starting from time 0 would have nothing
// left to play. Without a player it does nothing, and the delayed panel swap still takes place.
void playBackwards(const Ref<Animation>& player, const char* clip) {
    Animation* a = player.get();
    if (!a) return;
    a->setSpeed(clip, -1);
    a->setTime(clip, a->length(clip));
    a->play(clip);
}

// Undoes the -1 left by playBackwards, so the clip runs forwards the next time its panel opens.
// The delayed swap methods call it once the reversed clip has had its time.
void speedBackToOne(const Ref<Animation>& player, const char* clip) {
    if (Animation* a = player.get()) a->setSpeed(clip, 1);
}

// Copies the characters, so a temporary such as the std::to_string result in showLevel may be
// passed.
void setLabel(const Ref<Text>& label, std::string_view text) {
    if (Text* t = label.get()) t->text.assign(text.data(), text.size());
}

// Length in bytes of the UTF-8 character that starts with `lead`, so a letter is never split.
std::size_t letterBytes(unsigned char lead) {
    // Tested from the longest form down, since a larger lead byte would also pass the smaller
    // limits: 0xE2 fails the first test, passes the second and gives 3. ASCII and stray
    // continuation bytes (0x80 to 0xBF) count as one byte, so the caller always moves forward.
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

}  // namespace

// The strings here are what invoke, startRoutine and the loader column use, so renaming a method
// means changing its string in those places too. The member start_ is registered as "start", since
// the C++ name start is taken by the method.
void Menu_Manager::registerType() {
    TypeRegistry::add<Menu_Manager>("Menu_Manager")
        .field("store_manager_", &Menu_Manager::store_manager_)
        .field("player", &Menu_Manager::player)
        .field("static_plane", &Menu_Manager::static_plane)
        .field("menu", &Menu_Manager::menu)
        .field("quitDialogue", &Menu_Manager::quitDialogue)
        .field("levelsDialogue", &Menu_Manager::levelsDialogue)
        .field("levels_buttons", &Menu_Manager::levels_buttons)
        .field("levels_disable_buttons", &Menu_Manager::levels_disable_buttons)
        .field("missions_Text", &Menu_Manager::missions_Text)
        .field("plane_images", &Menu_Manager::plane_images)
        .field("settingDialogue", &Menu_Manager::settingDialogue)
        .field("soundOn", &Menu_Manager::soundOn)
        .field("soundOff", &Menu_Manager::soundOff)
        .field("musicOn", &Menu_Manager::musicOn)
        .field("musicOff", &Menu_Manager::musicOff)
        .field("store_obj", &Menu_Manager::store_obj)
        .field("bg_Menu_Sprite", &Menu_Manager::bg_Menu_Sprite)
        .field("bg_Store_Sprite", &Menu_Manager::bg_Store_Sprite)
        .field("deletePrefs", &Menu_Manager::deletePrefs)
        .field("unlock_All_levels", &Menu_Manager::unlock_All_levels)
        .field("start", &Menu_Manager::start_)
        .field("start_disable", &Menu_Manager::start_disable)
        .field("locked_levels", &Menu_Manager::locked_levels)
        .field("locked_levels_temp", &Menu_Manager::locked_levels_temp)
        .field("locked_levels_other", &Menu_Manager::locked_levels_other)
        .field("locked_levels_other_temp", &Menu_Manager::locked_levels_other_temp)
        .field("loading", &Menu_Manager::loading)
        .field("temploading", &Menu_Manager::temploading)
        .field("level_Number_Text", &Menu_Manager::level_Number_Text)
        .field("container_Slider", &Menu_Manager::container_Slider)
        .field("health_dialogue", &Menu_Manager::health_dialogue)
        .field("inapp_cash_dialogue", &Menu_Manager::inapp_cash_dialogue)
        .field("ad_life_dialogue", &Menu_Manager::ad_life_dialogue)
        .field("all_objective_text", &Menu_Manager::all_objective_text)
        .field("mission", &Menu_Manager::mission)
        .field("letterPause", &Menu_Manager::letterPause)
        .field("video_panel", &Menu_Manager::video_panel)
        .field("busGameUrl", &Menu_Manager::busGameUrl)
        .field("truckGameUrl", &Menu_Manager::truckGameUrl)
        .staticField("isPlay", &Menu_Manager::isPlay)
        .staticField("instance", &Menu_Manager::instance)
        .staticField("is_videoForlevel", &Menu_Manager::is_videoForlevel)
        .method("play", &Menu_Manager::play)
        .method("store_View", &Menu_Manager::store_View)
        .method("storeToMenu", &Menu_Manager::storeToMenu)
        .method("select_level_dialogue", &Menu_Manager::select_level_dialogue)
        .method("levelToMenu", &Menu_Manager::levelToMenu)
        .method("setting", &Menu_Manager::setting)
        .method("backToMenu", &Menu_Manager::backToMenu)
        .method("noButton", &Menu_Manager::noButton)
        .method("yesButton", &Menu_Manager::yesButton)
        .method("level1_Button", &Menu_Manager::level1_Button)
        .method("level2_Button", &Menu_Manager::level2_Button)
        .method("level3_Button", &Menu_Manager::level3_Button)
        .method("level4_Button", &Menu_Manager::level4_Button)
        .method("level5_Button", &Menu_Manager::level5_Button)
        .method("level6_Button", &Menu_Manager::level6_Button)
        .method("load_level", &Menu_Manager::load_level)
        .method("startLevel", &Menu_Manager::startLevel)
        .method("level1", &Menu_Manager::level1)
        .method("level2", &Menu_Manager::level2)
        .method("level3", &Menu_Manager::level3)
        .method("level4", &Menu_Manager::level4)
        .method("level5", &Menu_Manager::level5)
        .method("level6", &Menu_Manager::level6)
        .method("watch_video", &Menu_Manager::watch_video)
        .method("close_videoPanel", &Menu_Manager::close_videoPanel)
        .method("MenuSound_click", &Menu_Manager::MenuSound_click)
        .method("MenuMusic_click", &Menu_Manager::MenuMusic_click)
        .method("sound", &Menu_Manager::sound)
        .method("music", &Menu_Manager::music)
        .method("more", &Menu_Manager::more)
        .method("link_Zenthar", &Menu_Manager::link_Zenthar)
        .method("link_Kestravo", &Menu_Manager::link_Kestravo)
        .method("fbShare", &Menu_Manager::fbShare)
        .method("buslink", &Menu_Manager::buslink)
        .method("trucklink", &Menu_Manager::trucklink)
        .method("play_click_anim", &Menu_Manager::play_click_anim)
        .method("delay_play", &Menu_Manager::delay_play)
        .method("storeToMenu_anim_play", &Menu_Manager::storeToMenu_anim_play)
        .method("store_2_menu", &Menu_Manager::store_2_menu)
        .method("level_2_menu", &Menu_Manager::level_2_menu)
        .method("level_2_menu_activation", &Menu_Manager::level_2_menu_activation)
        .method("back_2_menu", &Menu_Manager::back_2_menu)
        .method("back_2_menu_anim", &Menu_Manager::back_2_menu_anim)
        .method("play_quit", &Menu_Manager::play_quit)
        .method("quit_reverse_anim", &Menu_Manager::quit_reverse_anim)
        .method("play_click_anim_active", &Menu_Manager::play_click_anim_active)
        .method("anim_played_set", &Menu_Manager::anim_played_set)
        .method("activate_container_Slider", &Menu_Manager::activate_container_Slider)
        .method("activate_loading", &Menu_Manager::activate_loading)
        .method("activate_temploading", &Menu_Manager::activate_temploading)
        .method("deactivate_temploading", &Menu_Manager::deactivate_temploading)
        .method("disable_text", &Menu_Manager::disable_text)
        .method("level_unlocked_refresh", &Menu_Manager::level_unlocked_refresh)
        .method("level_selection_pannel", &Menu_Manager::level_selection_pannel)
        .routine("print_text", &Menu_Manager::print_text);
}

// Fills in stored values that are still missing, then reads progress and looks up the panels'
// animation players. An empty panel reference yields an empty player, which the clip helpers skip.
void Menu_Manager::awake() {
    if (!Prefs::hasKey(keys::AdStatus)) Prefs::setString(keys::AdStatus, "true");
    if (!Prefs::hasKey(keys::level_Unlocked)) Prefs::setInt(keys::level_Unlocked, 1);
    // Writes to the stored progress, so the levels stay unlocked after the flag is switched off
    // again.
    if (unlock_All_levels) Prefs::setInt(keys::level_Unlocked, kLevels);
    if (!Prefs::hasKey(keys::level_played)) Prefs::setInt(keys::level_played, level_played);
    level_played = Prefs::getInt(keys::level_played);

    // Has to follow the writes above, because it reads the unlocked level back from storage.
    level_unlocked_refresh();

    auto clips = [](const Ref<GameObject>& o) {
        return Ref<Animation>(o ? o->getComponent<Animation>() : nullptr);
    };
    store_ani = clips(store_obj);
    quit_ani = clips(quitDialogue);
    level_ani = clips(levelsDialogue);
    setting_ani = clips(settingDialogue);
    menu_ani = clips(menu);
    obj_text = all_objective_text;
}

// Copies the stored unlocked level into level_unlocked, the value showLevel compares with. A
// change in storage therefore reaches the level buttons after this has run.
void Menu_Manager::level_unlocked_refresh() {
    if (!Prefs::hasKey(keys::level_Unlocked)) return;
    level_unlocked = Prefs::getInt(keys::level_Unlocked);
    setLabel(level_Number_Text, "1");
    // Level 4 opens the second group of three. From there on the lock objects give way to their
    // "temp" counterparts; below 4 both sets are left as they are.
    if (level_unlocked >= 4) {
        show(locked_levels, false);
        show(locked_levels_temp, true);
        for (const Ref<GameObject>& o : locked_levels_other) show(o, false);
        for (const Ref<GameObject>& o : locked_levels_other_temp) show(o, true);
    }
}

void Menu_Manager::start() {
    instance = this;
    Time::setTimeScale(1);
    isEscape = false;
    level_number = 1;
    // These two flags are static and outlive the scene object, so they must be cleared on every
    // entry to the menu.
    isPlay = false;
    is_videoForlevel = false;

    const bool musicIsOn = MyAudioSettings::background == 1;
    show(musicOff, !musicIsOn);
    show(musicOn, musicIsOn);
    const bool effectsOn = MyAudioSettings::soundEffects == 1;
    show(soundOff, !effectsOn);
    show(soundOn, effectsOn);

    // Continuing from a level skips the main menu and opens the store directly, in the state that
    // play() would otherwise have brought about.
    if (GameManager_AP::isLevel_Continue) {
        show(menu, false);
        show(store_obj, true);
        isPlay = true;
        show(static_plane, false);
        if (Store_Manager* store = Store_Manager::instance.get()) store->plane_price_refresh();
        invoke("activate_container_Slider", 1.01f);
    } else {
        // Uses the level_number of 1 set above, so the first group of buttons starts with level 1
        // chosen.
        level_selection_pannel();
    }

    // Hidden on both paths; when continuing, the delayed call scheduled above shows it again after
    // 1.01 seconds.
    show(container_Slider, false);
    Screen::setSleepTimeout(Screen::NeverSleep);
}

void Menu_Manager::update() {
    // Runs on every frame while the flag is set, so values saved in the meantime are wiped as
    // well.
    if (deletePrefs) Prefs::deleteAll();
    if (Input::getKeyDown(Key::Escape) && anim_played) backKey();
}

// Handles one Back press according to what is on screen. isEscape stands for "the quit dialogue is
// open": it is flipped up front, and the branches that do something other than open that dialogue
// flip it back. After the main menu branch it stays true, so the next press goes to play_quit.
void Menu_Manager::backKey() {
    anim_played = false;
    const bool quitOpen = isEscape;
    isEscape = !isEscape;
    if (quitOpen) {
        play_quit();
    } else {
        // With one of these on top, the menu, level list and store branches are skipped. With the
        // cash dialogue over the store, for example, the press closes the dialogue and the store
        // stays.
        const bool overlay = shown(inapp_cash_dialogue) || shown(ad_life_dialogue) || shown(temploading);
        if (shown(menu) && !overlay) {
            show(ad_life_dialogue, false);
            show(inapp_cash_dialogue, false);
            playBackwards(menu_ani, kMenuClip);
            invoke("play_click_anim_active", kSwapDelay);
        } else if (shown(levelsDialogue) && !overlay) {
            isEscape = !isEscape;
            // The video panel lies over the level list, so the first press closes it and a second
            // one leaves the list.
            if (shown(video_panel)) {
                close_videoPanel();
            } else {
                level_2_menu();
                show(ad_life_dialogue, false);
                show(inapp_cash_dialogue, false);
            }
        } else if (shown(store_obj) && !overlay) {
            isEscape = !isEscape;
            storeToMenu_anim_play();
            show(inapp_cash_dialogue, false);
            show(ad_life_dialogue, false);
        } else if (shown(settingDialogue)) {
            isEscape = !isEscape;
            back_2_menu();
        } else if (shown(inapp_cash_dialogue)) {
            isEscape = !isEscape;
            show(inapp_cash_dialogue, false);
        } else if (shown(temploading)) {
            isEscape = !isEscape;
            show(temploading, false);
        }
        // Stands outside the chain because no branch above tests for this dialogue alone. It
        // cannot follow the menu, level list or store branch, since those require the dialogue to
        // be hidden.
        if (shown(ad_life_dialogue)) {
            isEscape = !isEscape;
            show(ad_life_dialogue, false);
        }
    }
    invoke("anim_played_set", kBackKeyLock);
}

// Buttons ---------------------------------------------------------------------------------------

void Menu_Manager::play() {
    // Timeline of the delayed calls: at 1 s the menu gives way to the store and temploading
    // appears, at 2.01 s the slider container is shown, at 3 s temploading goes, and at 4 s the
    // Back key works again.
    click();
    isPlay = true;
    anim_played = false;
    invoke("anim_played_set", 4.0f);
    show(static_plane, false);
    if (Store_Manager* store = Store_Manager::instance.get()) store->plane_price_refresh();
    play_click_anim();
    invoke("activate_container_Slider", 2.01f);
    invoke("activate_temploading", 1.0f);
    invoke("deactivate_temploading", 3.0f);
}

// Opens the store through the same swap as play(), but without the temploading interlude, so the
// shorter key lock is enough. Backgrounds change at once, while the panels follow a second later.
void Menu_Manager::store_View() {
    click();
    isPlay = true;
    anim_played = false;
    invoke("anim_played_set", kBackKeyLock);
    play_click_anim();
    show(bg_Store_Sprite, true);
    show(bg_Menu_Sprite, false);
    if (Store_Manager* store = Store_Manager::instance.get()) store->plane_price_refresh();
    invoke("activate_container_Slider", 2.01f);
}

// Backgrounds and plane change at once; the panels are swapped a second later by store_2_menu.
void Menu_Manager::storeToMenu() {
    click();
    storeToMenu_anim_play();
    show(bg_Store_Sprite, false);
    show(bg_Menu_Sprite, true);
    show(static_plane, true);
    if (Store_Manager* store = Store_Manager::instance.get()) store->enable_plane_OnBack();
    isPlay = false;
}

void Menu_Manager::select_level_dialogue() {
    click();
    show(store_obj, false);
    show(levelsDialogue, true);
    if (Store_Manager* store = Store_Manager::instance.get()) store->active_plane_acessaries();
}

void Menu_Manager::levelToMenu() {
    click();
    isEscape = false;
    level_2_menu();
    show(static_plane, true);
    isPlay = false;
}

void Menu_Manager::setting() {
    click();
    show(menu, false);
    show(settingDialogue, true);
}

void Menu_Manager::backToMenu() {
    click();
    isEscape = false;
    back_2_menu();
    show(static_plane, true);
    isPlay = false;
}

// The Back key left isEscape true when it opened the dialogue. Unless it is cleared here, the next
// Back press would be taken as closing the dialogue again.
void Menu_Manager::noButton() {
    click();
    isEscape = false;
    play_quit();
}

void Menu_Manager::yesButton() {
    click();
    Application::quit();
}

void Menu_Manager::level1_Button() {
    showLevel(1);
}
void Menu_Manager::level2_Button() {
    showLevel(2);
}
void Menu_Manager::level3_Button() {
    showLevel(3);
}
void Menu_Manager::level4_Button() {
    showLevel(4);
}
void Menu_Manager::level5_Button() {
    showLevel(5);
}
void Menu_Manager::level6_Button() {
    showLevel(6);
}

// Sets level_number first, because the button display and the typing routine read it. A level is
// startable up to level_unlocked; the one just after it also offers the video panel. With
// level_unlocked at 3, level 3 can start, level 4 shows the disabled button and the video panel,
// and level 5 shows the disabled button alone.
void Menu_Manager::showLevel(int level) {
    level_number = level;
    setLabel(level_Number_Text, std::to_string(level));
    level_selection_pannel();

    obj_text = all_objective_text;
    // Ends the typing for the previous choice; otherwise two routines would be writing labels at
    // the same time.
    stopAllRoutines();
    startRoutine("print_text");

    if (level_unlocked >= level) {
        show(start_, true);
        show(start_disable, false);
        if (level == 3) show(locked_levels, false);
    } else {
        show(start_, false);
        show(start_disable, true);
        if (level_unlocked == level - 1) show(video_panel, true);
    }
    click();
}

// Updates just the group of three that holds the chosen level. For level 5, chosen is 4 and group
// is 3, so entries 3 to 5 are set: 4 is highlighted, 3 and 5 get their plain buttons, and the
// other group keeps its state.
void Menu_Manager::level_selection_pannel() {
    const int level = level_number;
    if (level < 1 || level > kLevels) return;
    const std::size_t chosen = std::size_t(level - 1);
    const std::size_t group = chosen / 3 * 3;
    for (std::size_t i = group; i < group + 3; ++i) {
        showItem(levels_buttons, i, i == chosen);
        showItem(levels_disable_buttons, i, i != chosen);
    }
    if (level == 1) {
        showItem(plane_images, 0, true);
        showItem(plane_images, 1, false);
        showItem(plane_images, 2, false);
    }
    // The price appears just for the level after level_played. With level_played at 2, level 3
    // shows its 20000 label and the other levels show an empty text.
    setLabel(missions_Text, level_played == level - 1 ? kClassicLevels[chosen].feeText : "");
}

void Menu_Manager::load_level() {
    const int level = level_number;
    if (level >= 1 && level <= kLevels) {
        const ClassicLevel& entry = kClassicLevels[level - 1];
        // The fee applies to the level right after level_played; the others load without this
        // check. For level 3 a balance of 19999 opens the dialogue and 20000 is enough. Nothing is
        // deducted here.
        if (level_played == level - 1 && Prefs::getInt(keys::health_Index) < entry.fee) {
            show(ad_life_dialogue, true);
        } else {
            show(loading, true);
            invoke(entry.loader, kLoadDelay);
        }
    }
    click();
}

// Hands the build index to the scene object "SliderMgr" by message and loads nothing itself. If
// that object is missing, the error is logged and the menu stays where it is.
void Menu_Manager::loadThroughSlider(int buildIndex) {
    GameObject* slider = GameObject::find("SliderMgr");
    if (!slider) {
        Log::error("Menu_Manager: no scene object \"SliderMgr\" to load build index " +
                   std::to_string(buildIndex));
        return;
    }
    sendMessage(*slider, "enableSlider", Arg::ofInt(buildIndex));
}

void Menu_Manager::startLevel() {
    loadThroughSlider(1);
}
// The loaders are separate methods without parameters because load_level starts them by name, and
// invoke is given just a name and a delay.
void Menu_Manager::level1() {
    loadThroughSlider(2);
}
void Menu_Manager::level2() {
    loadThroughSlider(3);
}
void Menu_Manager::level3() {
    loadThroughSlider(4);
}
void Menu_Manager::level4() {
    loadThroughSlider(5);
}
void Menu_Manager::level5() {
    loadThroughSlider(6);
}
void Menu_Manager::level6() {
    loadThroughSlider(7);
}

void Menu_Manager::watch_video() {
    is_videoForlevel = true;
}

void Menu_Manager::close_videoPanel() {
    is_videoForlevel = false;
    show(video_panel, false);
}

// A status of 0 shows the "off" mark, any other value the "on" mark. The setting is first preset
// to the opposite, 1 for status 0, and then takes whatever the toggle call returns. PlaySound is
// asked to check its sounds last, once the final value is in place.
void Menu_Manager::MenuSound_click(int status) {
    show(soundOff, status == 0);
    show(soundOn, status != 0);
    MyAudioSettings::soundEffects = 1 - status;
    MyAudioSettings::soundEffects = MyAudioSettings::ToggleSaveSoundEffectsSettings();
    if (PlaySound* sound = PlaySound::instance.get()) {
        sound->PlaneSoundCheck();
        sound->flySoundCheck();
    }
}

// Same sequence as MenuSound_click for the background music; BgMusicCheck has to come after the
// new value is stored.
void Menu_Manager::MenuMusic_click(int status) {
    show(musicOff, status == 0);
    show(musicOn, status != 0);
    MyAudioSettings::background = 1 - status;
    MyAudioSettings::background = MyAudioSettings::ToggleSaveBackgroundSoundSettings();
    if (PlaySound* sound = PlaySound::instance.get()) sound->BgMusicCheck();
}

// Flips the local flag and the two marks; unlike MenuSound_click it leaves MyAudioSettings alone.
void Menu_Manager::sound() {
    const bool wasOn = isSound;
    isSound = !isSound;
    show(soundOff, wasOn);
    show(soundOn, !wasOn);
}

void Menu_Manager::music() {
    const bool wasOn = isMusic;
    isMusic = !isMusic;
    show(musicOff, wasOn);
    show(musicOn, !wasOn);
}

// These three have no address: there is nothing to open.
void Menu_Manager::more() {
    click();
}
void Menu_Manager::link_Zenthar() {
    click();
}
void Menu_Manager::link_Kestravo() {
    click();
}
void Menu_Manager::fbShare() {
    click();
}

void Menu_Manager::buslink() {
    Application::openUrl(busGameUrl);
}

void Menu_Manager::trucklink() {
    Application::openUrl(truckGameUrl);
}

// Panel swaps -----------------------------------------------------------------------------------

void Menu_Manager::play_click_anim() {
    invoke("delay_play", kSwapDelay);
    playBackwards(menu_ani, kMenuClip);
}

// Second half of play_click_anim. The menu's clip speed is restored here, after the reversed run,
// and not when that run is started.
void Menu_Manager::delay_play() {
    show(menu, false);
    show(store_obj, true);
    speedBackToOne(menu_ani, kMenuClip);
}

void Menu_Manager::storeToMenu_anim_play() {
    invoke("store_2_menu", kSwapDelay);
    playBackwards(store_ani, kStoreClip);
}

void Menu_Manager::store_2_menu() {
    show(store_obj, false);
    show(menu, true);
    speedBackToOne(store_ani, kStoreClip);
}

// Leads back to the store panel, not to the main menu: the delayed half shows store_obj.
void Menu_Manager::level_2_menu() {
    playBackwards(level_ani, kLevelsClip);
    invoke("level_2_menu_activation", kSwapDelay);
}

void Menu_Manager::level_2_menu_activation() {
    show(levelsDialogue, false);
    show(store_obj, true);
    speedBackToOne(level_ani, kLevelsClip);
}

void Menu_Manager::back_2_menu() {
    invoke("back_2_menu_anim", kSwapDelay);
}

// Hides the level list as well as the settings, so it leaves the main menu alone on view whichever
// of the two was open.
void Menu_Manager::back_2_menu_anim() {
    show(menu, true);
    show(levelsDialogue, false);
    show(settingDialogue, false);
}

void Menu_Manager::play_quit() {
    invoke("quit_reverse_anim", kSwapDelay);
}

void Menu_Manager::quit_reverse_anim() {
    show(quitDialogue, false);
    show(menu, true);
}

// Second half of the Back key's main menu branch: once the menu clip has run backwards, the quit
// dialogue takes the menu's place.
void Menu_Manager::play_click_anim_active() {
    show(quitDialogue, true);
    show(menu, false);
    speedBackToOne(menu_ani, kMenuClip);
}

// Lets update() accept the Back key again; whoever clears anim_played must also schedule this
// call.
void Menu_Manager::anim_played_set() {
    anim_played = true;
}
void Menu_Manager::activate_container_Slider() {
    show(container_Slider, true);
}
void Menu_Manager::activate_loading() {
    show(loading, true);
}
void Menu_Manager::activate_temploading() {
    show(temploading, true);
}
void Menu_Manager::deactivate_temploading() {
    show(temploading, false);
}

// Typewriter ------------------------------------------------------------------------------------

void Menu_Manager::disable_text() {
    // Skips the chosen level's label, which print_text has just enabled. The comparison is between
    // a list index from 0 and a level number from 1.
    for (std::size_t i = 0; i < mission.size(); ++i)
        if (Text* label = mission[i].get(); label && int(i) != level_number - 1) label->setEnabled(false);
}

// Types the chosen level's objective text letter by letter. All labels are emptied first, because
// a run stopped halfway leaves its partial text behind.
Routine Menu_Manager::print_text() {
    for (const Ref<Text>& label : mission)
        if (Text* t = label.get()) t->text.clear();
    const int level = level_number;
    if (level < 1 || level > kLevels || std::size_t(level) > mission.size()) co_return;
    // The reference is kept and looked up again after each wait, since the label may have gone
    // while the routine was suspended.
    const Ref<Text> target = mission[std::size_t(level - 1)];
    if (Text* t = target.get()) {
        t->gameObject().setActive(true);
        t->setEnabled(true);
    }
    disable_text();
    // A level without a text gets an empty string, so the loop ends at once and the label stays
    // blank.
    const std::string letters = std::size_t(level) <= obj_text.size() ? obj_text[std::size_t(level - 1)] : "";
    if (Text* t = target.get()) t->text.reserve(letters.size());
    std::size_t position = 0;
    while (position < letters.size()) {
        // Capped at the bytes that remain, so a character cut off at the end of the text cannot
        // push position past it. "é!" is three bytes and is typed in two steps, of 2 and 1.
        const std::size_t bytes =
            std::min(letterBytes((unsigned char)letters[position]), letters.size() - position);
        // Letters that fall while the panel is hidden are dropped, not held back.
        if (shown(levelsDialogue))
            if (Text* t = target.get()) t->text.append(letters, position, bytes);
        // Guarantees at least one frame between letters, even with a letterPause of 0.
        co_await nextFrame();
        co_await seconds(letterPause);
        position += bytes;
    }
}

}  // namespace sky
