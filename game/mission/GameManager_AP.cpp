/*
 * Runs one flight level from scene start to the end panels: it charges the entry fee, hands
 * control to the player after a short intro, drains the fuel, handles pausing, and pays out on
 * completion. Static flags such as isComplete, isFailed and isPause are the meeting point with the
 * rest of the game, and update polls them and reacts once per ending. Timed steps go through
 * invoke with a method name, so control often continues in a small method further down. Balances
 * live in Prefs between scenes, and start reads them back, so they must be written before a level
 * is left.
 */
#include "game/mission/GameManager_AP.h"

#include <fmt/format.h>

#include <glm/geometric.hpp>
#include <string>
#include <utility>

#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/SmoothFollow.h"
#include "engine/render/SmoothLookAt.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/audio/PlaySound.h"
#include "game/flight/BlastExplosion.h"
#include "game/flight/HeliController.h"
#include "game/flight/collisionDetect.h"
#include "game/flight/plane_activator.h"
#include "game/menus/MainMenuManager_AP.h"
#include "game/state/Balance.h"
#include "game/state/Keys.h"
#include "game/state/SceneRefs.h"
#include "game/store/Store_Manager.h"

namespace sky {

namespace {

constexpr const char* kPlayClip = "game_play";
constexpr const char* kThrottleHintClip = "throttle_slide";
constexpr const char* kSliderObject = "SliderMgr";

// Seconds between fuel steps. A step that arrives while changeFuelImage refuses it is dropped, not
// postponed, so the next chance comes a full period later.
constexpr float kFuelStepPeriod = 15;
constexpr float kPassThroughDistance = 70;
constexpr float kEmergencyIntro = 12;
// Follows kEmergencyIntro, so an emergency level hands over control 12 + 3.5 = 15.5 s after start,
// against 0.5 s for a plain one.
constexpr float kEmergencyHandOver = 3.5f;
constexpr float kPlainHandOver = 0.5f;
constexpr float kRouteSoundDelay = 1;
constexpr float kFailedPanelDelay = 0.5f;
// Falls after the latest star sound in kRewards, which is at 0.7 s, so the closing sound does not
// start before the stars have sounded.
constexpr float kWelldoneDelay = 0.96f;
constexpr float kRefuelPause = 2;
// An index of 12 or more is pulled down to kOverfullFuel, while 11 is left as it is. For example,
// 13 steps to 12 and is then set to 10.
constexpr int kFullFuelCap = 12;
constexpr int kOverfullFuel = 10;
constexpr int kLowFuel = 1;

// The row number is the count of route items collected, and the last row also serves higher
// counts. Columns are cash, stars, the delay of each star's sound, the amount added to the
// health_Index balance, and the label for that amount. Delays beyond the star count are not used.
// The label is separate text, so change it together with the amount.
constexpr GameManager_AP::Reward kRewards[] = {
    {1000, 1, {0.1f, 0, 0}, 0, "0"},
    {1200, 1, {0.1f, 0, 0}, 0, "0"},
    {1800, 2, {0.1f, 0.4f, 0}, 0, "0"},
    {3000, 2, {0.1f, 0.4f, 0}, 10000, "10000"},
    {3000, 3, {0.1f, 0.5f, 0.7f}, 20000, "20000"},
    {3300, 3, {0.1f, 0.5f, 0.7f}, 20000, "20000"},
};

// Classic levels 2 to 7: fee due while the paid-fee count is the level's position, and the fee.
constexpr GameManager_AP::EntryFee kFees[] = {
    {0, 10000}, {1, 10000}, {2, 20000}, {3, 30000}, {4, 40000}, {5, 50000},
};
constexpr int kFirstFeeLevel = 2;
// The range must match the rows of kFees, here 7 - 2 + 1 = 6, because entryFeeFor indexes the
// table with nothing but this range as its bound.
constexpr int kLastFeeLevel = 7;

void setMute(const Ref<AudioSource>& source, bool mute) {
    if (AudioSource* s = source.get()) s->mute = mute;
}

// May be null when no PlaySound is live, so callers test the result before each use.
PlaySound* sound() {
    return PlaySound::instance.get();
}

bool isFeeLevel(int level) {
    return level >= kFirstFeeLevel && level <= kLastFeeLevel;
}

}  // namespace

// Each name this file passes to invoke, invokeRepeating or cancelInvoke is registered here as a
// method. Those strings are not checked by the compiler, so rename the method, its entry here and
// the calls together.
void GameManager_AP::registerType() {
    TypeRegistry::add<GameManager_AP>("GameManager_AP")
        .field("pauseDialogue", &GameManager_AP::pauseDialogue)
        .field("completeDialogue", &GameManager_AP::completeDialogue)
        .field("failedDialogue", &GameManager_AP::failedDialogue)
        .field("isDemo_level", &GameManager_AP::isDemo_level)
        .staticField("IsHelipnl", &GameManager_AP::IsHelipnl)
        .field("isEmergencylanding", &GameManager_AP::isEmergencylanding)
        .staticField("isPause", &GameManager_AP::isPause)
        .staticField("isComplete", &GameManager_AP::isComplete)
        .field("isCompleteOnce", &GameManager_AP::isCompleteOnce)
        .field("isFailedOnce", &GameManager_AP::isFailedOnce)
        .staticField("isLevelShow", &GameManager_AP::isLevelShow)
        .staticField("isFailed", &GameManager_AP::isFailed)
        .staticField("end_fuel_once", &GameManager_AP::end_fuel_once)
        .field("isConsumeFuel", &GameManager_AP::isConsumeFuel)
        .staticField("isLevel_Continue", &GameManager_AP::isLevel_Continue)
        .field("isSquare_Sound", &GameManager_AP::isSquare_Sound)
        .field("alert_fuel_once", &GameManager_AP::alert_fuel_once)
        .staticField("ad_bonus_health", &GameManager_AP::ad_bonus_health)
        .field("isPlaying", &GameManager_AP::isPlaying)
        .field("fuel_decrease_rate", &GameManager_AP::fuel_decrease_rate)
        .field("life_Health", &GameManager_AP::life_Health)
        .field("cashEarned", &GameManager_AP::cashEarned)
        .field("lifeCash", &GameManager_AP::lifeCash)
        .field("current_level_text", &GameManager_AP::current_level_text)
        .field("menuLevelNumber", &GameManager_AP::menuLevelNumber)
        .field("current_Level", &GameManager_AP::current_Level)
        .staticField("current_Level_unlocked", &GameManager_AP::current_Level_unlocked)
        .staticField("score", &GameManager_AP::score)
        .field("current_score", &GameManager_AP::current_score)
        .field("currentLevelNumber", &GameManager_AP::currentLevelNumber)
        .staticField("index", &GameManager_AP::index)
        .field("fuel_index", &GameManager_AP::fuel_index)
        .staticField("sprite_obj_count", &GameManager_AP::sprite_obj_count)
        .field("player_number", &GameManager_AP::player_number)
        .field("add_health_val", &GameManager_AP::add_health_val)
        .field("level_played", &GameManager_AP::level_played)
        .field("Player_Collection", &GameManager_AP::Player_Collection)
        .field("player", &GameManager_AP::player)
        .field("gamePlay", &GameManager_AP::gamePlay)
        .field("joyStick", &GameManager_AP::joyStick)
        .field("Camera_Start_anim", &GameManager_AP::Camera_Start_anim)
        .field("main_Camera", &GameManager_AP::main_Camera)
        .field("loading", &GameManager_AP::loading)
        .field("Alert", &GameManager_AP::Alert)
        .field("stars_on_Complete", &GameManager_AP::stars_on_Complete)
        .field("throtle_Slider", &GameManager_AP::throtle_Slider)
        .field("th_Slider", &GameManager_AP::th_Slider)
        .field("handle_anim", &GameManager_AP::handle_anim)
        .field("hand", &GameManager_AP::hand)
        .field("squareCheckPoint", &GameManager_AP::squareCheckPoint)
        .field("Wrong_Landing", &GameManager_AP::Wrong_Landing)
        .field("hel", &GameManager_AP::hel)
        .staticField("instance", &GameManager_AP::instance)
        .field("fuel", &GameManager_AP::fuel)
        .field("alert_fuel", &GameManager_AP::alert_fuel)
        .field("fuel_Counter_bg", &GameManager_AP::fuel_Counter_bg)
        .field("fuel_end_text", &GameManager_AP::fuel_end_text)
        .field("engineAudio", &GameManager_AP::engineAudio)
        .field("play_anim", &GameManager_AP::play_anim)
        .field("fuel_audio", &GameManager_AP::fuel_audio)
        .method("onPauseClick", &GameManager_AP::onPauseClick)
        .method("onResumeClick", &GameManager_AP::onResumeClick)
        .method("Continue", &GameManager_AP::Continue)
        .method("onMenuClick", &GameManager_AP::onMenuClick)
        .method("onNextClick", &GameManager_AP::onNextClick)
        .method("onRestartClick", &GameManager_AP::onRestartClick)
        .method("countScore", &GameManager_AP::countScore)
        .method("changeFuelImage", &GameManager_AP::changeFuelImage)
        .method("play_throtle_animation", &GameManager_AP::play_throtle_animation)
        .method("game_Play_active", &GameManager_AP::game_Play_active)
        .method("game_Play_Sound", &GameManager_AP::game_Play_Sound)
        .method("mianCam", &GameManager_AP::mianCam)
        .method("functionInvoke", &GameManager_AP::functionInvoke)
        .method("mission_complete_Reward", &GameManager_AP::mission_complete_Reward)
        .method("mission_complete_Welldone", &GameManager_AP::mission_complete_Welldone)
        .method("time_scale", &GameManager_AP::time_scale)
        .method("time_scale1", &GameManager_AP::time_scale1)
        .method("gameplay_active", &GameManager_AP::gameplay_active)
        .method("segull_camera", &GameManager_AP::segull_camera)
        .method("time_scale_down", &GameManager_AP::time_scale_down)
        .method("came_on", &GameManager_AP::came_on)
        .method("Bonus_health", &GameManager_AP::Bonus_health)
        .method("bonus_health_granted", &GameManager_AP::bonus_health_granted)
        .method("Bonus_fuel", &GameManager_AP::Bonus_fuel)
        .method("bonus_fuel_granted", &GameManager_AP::bonus_fuel_granted)
        .method("close_fuel_bonus", &GameManager_AP::close_fuel_bonus)
        .method("inap_player_Health_granted", &GameManager_AP::inap_player_Health_granted)
        .method("inap_player_Health_granted2", &GameManager_AP::inap_player_Health_granted2);
}

// Clamps the count to the table: 3 items give row 3 with 3000 cash, 2 stars and 10000 extra, while
// 9 items give row 5, the last one.
const GameManager_AP::Reward& GameManager_AP::rewardFor(int itemsCollected) {
    constexpr int last = int(std::size(kRewards)) - 1;
    // A negative count cannot come from the route items; treat it as none collected.
    const int row = itemsCollected < 0 ? 0 : (itemsCollected > last ? last : itemsCollected);
    return kRewards[row];
}

// Level 4 gives kFees[2], which is a fee of 20000 due while level_played is 2. Levels outside the
// fee range get a due count of -1 and a fee of 0.
GameManager_AP::EntryFee GameManager_AP::entryFeeFor(int level) {
    if (!isFeeLevel(level)) return {-1, 0};
    return kFees[level - kFirstFeeLevel];
}

// Must run before start, which picks the aircraft by player_number and compares level_played with
// the fee table in show_health.
void GameManager_AP::awake() {
    instance = this;
    player_number = MainMenuManager_AP::plane_number;
    Screen::setSleepTimeout(Screen::NeverSleep);
    // On the first run the field's own value is stored, so the read that follows finds a key in
    // either case.
    if (!Prefs::hasKey(keys::level_played)) Prefs::setInt(keys::level_played, level_played);
    level_played = Prefs::getInt(keys::level_played);
}

// Everything but the pass-through square and the wrong-landing message must come with the scene;
// the level still runs without them, but the player would miss a panel, so it is said once.
void GameManager_AP::reportMissingReferences() const {
    // Pairs each field name with whether the scene supplied it. The star list needs three entries
    // because the best rewards light three stars.
    const std::pair<const char*, bool> required[] = {
        {"pauseDialogue", bool(pauseDialogue)},
        {"completeDialogue", bool(completeDialogue)},
        {"failedDialogue", bool(failedDialogue)},
        {"cashEarned", bool(cashEarned)},
        {"lifeCash", bool(lifeCash)},
        {"current_level_text", bool(current_level_text)},
        {"gamePlay", bool(gamePlay)},
        {"joyStick", bool(joyStick)},
        {"main_Camera", bool(main_Camera)},
        {"loading", bool(loading)},
        {"Alert", bool(Alert)},
        {"stars_on_Complete", stars_on_Complete.size() >= 3},
        {"throtle_Slider", bool(throtle_Slider)},
        {"alert_fuel", bool(alert_fuel)},
        {"fuel_Counter_bg", bool(fuel_Counter_bg)},
        {"fuel_end_text", bool(fuel_end_text)},
        {"engineAudio", bool(engineAudio)},
        {"fuel_audio", bool(fuel_audio)},
    };
    std::string missing;
    for (const auto& [name, given] : required)
        if (!given) missing += missing.empty() ? name : std::string(", ") + name;
    if (!missing.empty()) Log::error("GameManager_AP on " + gameObject().path() + ": missing " + missing);
}

// Resets the level's state, then loads the balances, then settles the fee, and only after that
// looks up the slider and animation. That order works because show_health merely schedules the
// hand-over, so play_anim is already set when game_Play_active uses it.
void GameManager_AP::start() {
    reportMissingReferences();
    Screen::setSleepTimeout(Screen::NeverSleep);
    BlastExplosion::blast = false;

    // A number outside the list leaves player as the scene set it. Numbers above 5 do select an
    // aircraft, but hel is not looked up for them.
    if (player_number >= 0 && player_number < int(Player_Collection.size())) {
        player = Player_Collection[std::size_t(player_number)];
        if (player_number <= 5) {
            GameObject* chosen = player.get();
            hel = chosen ? chosen->getComponent<HeliController>() : nullptr;
            if (HeliController* h = hel.get()) h->setEnabled(true);
        }
    }

    // The time scale and the static flags outlive a scene, so a level entered after a pause, a win
    // or a crash would otherwise begin in that state.
    Time::setTimeScale(1);
    isPause = false;
    isLevelShow = false;
    isFailed = false;
    isComplete = false;
    isLevel_Continue = false;
    end_fuel_once = false;
    isFailedOnce = true;
    isCompleteOnce = true;
    alert_fuel_once = true;
    ad_bonus_health = true;
    isConsumeFuel = false;
    setMute(fuel_audio, true);

    show(pauseDialogue, false);
    show(completeDialogue, false);
    show(failedDialogue, false);
    show(loading, false);

    sprite_obj_count = 0;
    current_Level_unlocked = 1;

    // Without a stored balance, score keeps the value it already holds.
    if (Prefs::hasKey(keys::p_Cash)) score = Prefs::getInt(keys::p_Cash);
    // Seeds the stored balance from the static index on the first run. From then on Prefs decides,
    // which is how rewards and grants saved before a reload take effect here.
    if (!Prefs::hasKey(keys::health_Index)) Prefs::setInt(keys::health_Index, index);
    index = Prefs::getInt(keys::health_Index);

    show_health();

    if (GameObject* s = throtle_Slider.get()) th_Slider = s->getComponentInChildren<Slider>(true);
    invokeRepeating("countScore", 0.2f, 0.2f);
    // The first step comes after fuel_decrease_rate seconds, and later ones follow every 15 s. The
    // field therefore sets only the initial delay, not the pace.
    invokeRepeating("changeFuelImage", fuel_decrease_rate, kFuelStepPeriod);

    setText(current_level_text, fmt::format("{}", current_Level));
    if (GameObject* g = gamePlay.get()) play_anim = g->getComponent<Animation>();

    if (isDemo_level) invokeRepeating("play_throtle_animation", 1.5f, 0.2f);
    Screen::setSleepTimeout(Screen::NeverSleep);
}

// The back key comes first, so a pause made in this frame already holds back the end checks. An
// ending that arrives during a pause is processed after the resume, since its Once flag is still
// set.
void GameManager_AP::update() {
    bool skipEndChecks = false;
    handleBackKey(skipEndChecks);
    if (skipEndChecks) return;
    if (isComplete && !isFailed && !isPause && isCompleteOnce) processCompletion();
    if (isFailed && !isPause && !isComplete && isFailedOnce) processFailure();
}

// Toggles the pause, except once the flight has ended or while Alert or the refuel counter is
// shown. While the fuel offer is open, the key closes that offer instead.
void GameManager_AP::handleBackKey(bool& skipEndChecks) {
    if (!Input::getKeyDown(Key::Escape)) return;
    if (isComplete || isFailed || isShown(Alert) || isShown(fuel_Counter_bg)) return;
    isPause = !isPause;
    if (!isPause) {
        resumeCommon();
        if (PlaySound* s = sound()) {
            s->PlaneSoundCheck();
            s->flySoundCheck();
        }
        show(pauseDialogue, false);
        show(joyStick, true);
        if (Animation* a = play_anim.get()) a->play(kPlayClip);
        show(gamePlay, true);
        show(completeDialogue, false);
        show(failedDialogue, false);
        return;
    }
    if (isShown(alert_fuel)) {
        // Takes back the toggle made above, because closing the offer is not a pause. The end
        // checks are then skipped for this one frame.
        isPause = false;
        close_fuel_bonus();
        skipEndChecks = true;
        return;
    }
    if (PlaySound* s = sound()) s->flySound_Pause();
    button_click_sound();
    // The freeze comes kPauseFreezeDelay later, so the game still runs for a moment under the
    // pause panel. Any way out of the pause has to cancel this pending call.
    invoke("time_scale", kPauseFreezeDelay);
    pausePanels();
}

// A resume within 0.2 s of a pause would otherwise leave the pending freeze to stop the game while
// it is shown as running, so every resume drops it.
void GameManager_AP::resumeCommon() {
    cancelInvoke("time_scale");
    Time::setTimeScale(1);
    invoke("time_scale1", kPauseFreezeDelay);
}

void GameManager_AP::pausePanels() {
    show(pauseDialogue, true);
    show(gamePlay, false);
    show(completeDialogue, false);
    show(failedDialogue, false);
    show(joyStick, false);
}

// Pays the reward and opens the completion panel. isCompleteOnce is cleared first, since
// isComplete stays true and update would otherwise pay again in the next frame.
void GameManager_AP::processCompletion() {
    isCompleteOnce = false;
    if (PlaySound* s = sound()) {
        s->flySound_Pause();
        s->PlayCompleteSound();
    }
    // Starts from the stored balance, which show_health wrote after taking any fee. With 5000
    // stored and 4 items collected, the 20000 extra makes it 25000.
    add_health_val = Prefs::getInt(keys::health_Index);

    const Reward& reward = rewardFor(sprite_obj_count);
    current_score = addToBalance(current_score, reward.cash);
    // Each star is shown at once, but its sound is scheduled separately. A star list that is too
    // short costs only the missing images, and the sounds still play.
    for (int i = 0; i < reward.stars; ++i) {
        if (std::size_t(i) < stars_on_Complete.size()) show(stars_on_Complete[std::size_t(i)], true);
        invoke("mission_complete_Reward", reward.starSoundAt[i]);
    }
    setText(lifeCash, reward.lifeLabel);
    add_health_val = addToBalance(add_health_val, reward.life);

    current_Level_unlocked = current_Level;
    // The level's cash goes to the p_Cash balance, while reward.life went to health_Index. They
    // are two separate purses, both saved before the panel opens.
    score = addToBalance(score, current_score);
    Prefs::setInt(keys::health_Index, add_health_val);
    Prefs::setInt(keys::p_Cash, score);

    show(gamePlay, false);
    show(completeDialogue, true);
    setMute(engineAudio, true);
    IsHelipnl = true;
    show(joyStick, false);
    invoke("mission_complete_Welldone", kWelldoneDelay);
    setText(cashEarned, fmt::format("{}", current_score));
    // Clears any slow motion left by time_scale_down, so the panel runs at normal speed.
    Time::setTimeScale(1);
}

void GameManager_AP::processFailure() {
    isFailedOnce = false;
    // An index below zero means the tank ran dry, and its message gives way when the mission time
    // is over. The landing message is considered only while fuel is left.
    if (fuel_index < 0) {
        if (!plane_activator::is_missionTimeOver) show(fuel_end_text, true);
    } else if (collisionDetect::isWaterDetected || collisionDetect::environment_collision) {
        show(Wrong_Landing, true);
    }
    if (PlaySound* s = sound()) {
        s->flySound_Pause();
        s->PlayFailedSound();
    }
    show(gamePlay, false);
    show(joyStick, false);
    BlastExplosion::blast = true;
    // The panel follows half a second later through functionInvoke, so the blast flagged just
    // above gets a moment on screen first.
    invoke("functionInvoke", kFailedPanelDelay);
    setMute(engineAudio, true);
}

void GameManager_AP::onPauseClick() {
    setMute(engineAudio, true);
    isPause = !isPause;
    if (!isPause) return;
    button_click_sound();
    if (PlaySound* s = sound()) s->flySound_Pause();
    invoke("time_scale", kPauseFreezeDelay);
    pausePanels();
}

// Counterpart of onPauseClick: unmutes the engine, drops a freeze that is still pending, and swaps
// the pause panel back for the flight controls.
void GameManager_AP::onResumeClick() {
    setMute(engineAudio, false);
    resumeCommon();
    if (PlaySound* s = sound()) {
        s->PlaneSoundCheck();
        s->flySoundCheck();
    }
    isPause = false;
    button_click_sound();
    show(pauseDialogue, false);
    if (Animation* a = play_anim.get()) a->play(kPlayClip);
    show(gamePlay, true);
    show(completeDialogue, false);
    show(failedDialogue, false);
    show(joyStick, true);
}

void GameManager_AP::Continue() {
    cancelInvoke("time_scale");
    Time::setTimeScale(1);
    isPause = false;
    button_click_sound();
    // Static, so it is still set once the menu scene has replaced this one. onMenuClick marks its
    // exit with isLevelShow instead, and start clears both in the next level.
    isLevel_Continue = true;
    show(loading, true);
    leaveTo(menuLevelNumber);
}

void GameManager_AP::onMenuClick() {
    cancelInvoke("time_scale");
    Time::setTimeScale(1);
    button_click_sound();
    show(Alert, false);
    isLevelShow = true;
    show(loading, true);
    leaveTo(menuLevelNumber);
}

// The next level is reached through the menu, so this takes the same route as the menu button.
void GameManager_AP::onNextClick() {
    onMenuClick();
}

void GameManager_AP::onRestartClick() {
    setMute(engineAudio, false);
    // A restart from the pause panel can come before the freeze has fired, and a pending freeze
    // would then stop time under the loading screen.
    cancelInvoke("time_scale");
    Time::setTimeScale(1);
    currentLevelNumber = SceneManager::activeScene().buildIndex;
    show(Alert, false);
    show(loading, true);
    leaveTo(currentLevelNumber);
    button_click_sound();
}

// Does not load the scene itself: it sends the build index to the SliderMgr object, which takes
// over from there. If the object is missing or nothing answers the message, the error is logged
// and the level stays under the loading panel that the callers have already shown.
void GameManager_AP::leaveTo(int buildIndex) {
    GameObject* slider = GameObject::find(kSliderObject);
    if (!slider || sendMessage(*slider, "enableSlider", Arg::ofInt(buildIndex)) == 0)
        Log::error(fmt::format("GameManager_AP: no \"{}\" with enableSlider to load build index {}",
                               kSliderObject, buildIndex));
}

// Restart used after a grant. It leaves the time scale alone and relies on start in the reloaded
// scene to set it to 1.
void GameManager_AP::restartLevel() {
    currentLevelNumber = SceneManager::activeScene().buildIndex;
    show(Alert, false);
    show(loading, true);
    if (PlaySound* s = sound()) {
        s->PlaneSoundCheck();
        s->flySoundCheck();
    }
    leaveTo(currentLevelNumber);
}

void GameManager_AP::button_click_sound() {
    if (PlaySound* s = sound()) s->PlayButtonSound();
}

// Despite its name, this is a distance check for the pass-through square, run every 0.2 s. At 100
// units per second the aircraft moves 20 units between checks, well inside the 70-unit radius.
// isSquare_Sound is cleared on the first hit, so the sound plays once.
void GameManager_AP::countScore() {
    GameObject* square = squareCheckPoint.get();
    GameObject* plane = player.get();
    if (!square || !plane || !isSquare_Sound) return;
    if (glm::distance(plane->transform().position(), square->transform().position()) < kPassThroughDistance) {
        isSquare_Sound = false;
        if (PlaySound* s = sound()) s->PlayPassThroughSound();
    }
}

// Repeats the throttle hint until the player moves the slider past half. The Demo key then records
// that for good, and later calls, in this level or another, return at the first line.
void GameManager_AP::play_throtle_animation() {
    if (Prefs::getInt(keys::Demo) != 0) return;
    Animation* a = play_anim.get();
    // The hint waits while the main clip is playing, so it does not cut the controls' entrance
    // short.
    if (a && !a->isPlaying(kPlayClip)) {
        a->setSpeed(kThrottleHintClip, 1);
        a->play(kThrottleHintClip);
    }
    const Slider* slider = th_Slider.get();
    if (slider && slider->value() > 0.5f) {
        Prefs::setInt(keys::Demo, 1);
        if (GameObject* h = handle_anim.get())
            if (Image* image = h->getComponent<Image>()) image->setEnabled(false);
        show(handle_anim, false);
        show(hand, false);
    }
}

void GameManager_AP::level_type() {
    if (isEmergencylanding)
        invoke("mianCam", kEmergencyIntro);
    else
        invoke("game_Play_active", kPlainHandOver);
    invoke("game_Play_Sound", kRouteSoundDelay);
}

// Middle step of the emergency intro. The main camera stays off until game_Play_active, scheduled
// here for 3.5 s later, turns it back on.
void GameManager_AP::mianCam() {
    if (Camera* c = main_Camera.get()) c->setEnabled(false);
    invoke("game_Play_active", kEmergencyHandOver);
}

void GameManager_AP::game_Play_active() {
    if (Camera* c = main_Camera.get()) c->setEnabled(true);
    show(gamePlay, true);
    if (Animation* a = play_anim.get()) a->play(kPlayClip);
    if (PlaySound* s = sound()) s->PlayIncreaseSpeedSound();
    show(joyStick, true);
}

void GameManager_AP::game_Play_Sound() {
    if (PlaySound* s = sound()) s->PlayFollowRouteSound();
}

void GameManager_AP::functionInvoke() {
    show(failedDialogue, true);
}

void GameManager_AP::mission_complete_Reward() {
    if (PlaySound* s = sound()) s->PlayStarSound();
}

void GameManager_AP::mission_complete_Welldone() {
    if (PlaySound* s = sound()) s->PlayWelldoneSound();
}

void GameManager_AP::time_scale() {
    Time::setTimeScale(0);
}

void GameManager_AP::time_scale1() {
    Time::setTimeScale(1);
}

void GameManager_AP::time_scale_down() {
    Time::setTimeScale(0.5f);
}

void GameManager_AP::segull_camera() {
    invoke("game_Play_active", 8);
}

// Ends the opening shot by moving the camera object from SmoothLookAt to SmoothFollow, so that the
// two do not both steer it.
void GameManager_AP::came_on() {
    GameObject* cam = Camera_Start_anim.get();
    if (!cam) return;
    if (SmoothLookAt* look = cam->getComponent<SmoothLookAt>()) look->setEnabled(false);
    if (SmoothFollow* follow = cam->getComponent<SmoothFollow>()) follow->setEnabled(true);
}

// ---- Fuel, entry fee and rewards ----

void GameManager_AP::show_health() {
    // Settles the entry fee and, for a paid or already settled fee level, starts the hand-over.
    // Other levels only store the balance and return before level_type.
    if (!isFeeLevel(current_Level)) {
        Prefs::setInt(keys::health_Index, index);
        return;
    }
    const EntryFee due = entryFeeFor(current_Level);
    // The fee is due only while the count equals the level's position. On level 4 with a count of
    // 2 and 25000 in hand, 20000 is taken and the count becomes 3, so a replay no longer matches
    // and costs nothing.
    if (level_played == due.dueAtPlayed) {
        // With too little cash nothing is charged or counted, and the return leaves the hand-over
        // unscheduled and isPlaying unset.
        if (index < due.fee) {
            Prefs::setInt(keys::health_Index, index);
            return;
        }
        index = takeFromBalance(index, due.fee);
        ++level_played;
        Prefs::setInt(keys::level_played, level_played);
    }
    setText(life_Health, fmt::format("CASH: {}", index));
    level_type();
    isPlaying = true;
    Prefs::setInt(keys::health_Index, index);
}

// One fuel step. The first one that finds the throttle above zero latches isConsumeFuel, and from
// then on fuel drains even with the slider back at zero.
void GameManager_AP::changeFuelImage() {
    const Slider* slider = th_Slider.get();
    if (slider && slider->value() > 0)
        isConsumeFuel = true;
    else if (!isConsumeFuel)
        return;

    if (isPause || isFailed || isComplete || !HeliController::islanded_Success) return;
    // The tank holds still while the offer or the refuel counter is open. bonus_fuel_granted
    // depends on this check.
    if (isShown(alert_fuel) || isShown(fuel_Counter_bg)) return;

    Log::error(fmt::format("Fuelllllllllllllllllllll + {}", fuel_index));
    --fuel_index;
    if (fuel_index == kLowFuel) {
        invoke("functionInvoke", kFailedPanelDelay);
        show(fuel_end_text, true);
    }

    // Corrections to fuel_index happen in the first pass, before any image is switched, so all
    // images are compared with the same final value. An empty gauge list means no correction and
    // no end message.
    for (std::size_t i = 0; i < fuel.size(); ++i) {
        GameObject* image = fuel[i].get();
        // A gap in the gauge list ends the pass, as a list that is too short would.
        if (!image) break;
        if (fuel_index < 0) {
            setMute(fuel_audio, true);
            // Sent once for each gauge image, since it sits inside the loop. The images themselves
            // keep their last state.
            if (GameObject* p = player.get()) broadcastMessage(*p, "fuel_end_force");
            continue;
        }
        // On the first drop to 1 the warning sound starts and the step is given back, so the gauge
        // shows image 2. The next step goes to 1 for real, because alert_fuel_once stays false
        // until start sets it again.
        if (fuel_index == kLowFuel && alert_fuel_once && !end_fuel_once) {
            setMute(fuel_audio, false);
            ++fuel_index;
            end_fuel_once = true;
            alert_fuel_once = false;
        }
        if (fuel_index >= kFullFuelCap) fuel_index = kOverfullFuel;
        image->setActive(int(i) == fuel_index);
    }
}

void GameManager_AP::gameplay_active() {
    end_fuel_once = false;
}

void GameManager_AP::Bonus_health() {
    button_click_sound();
    ad_bonus_health = true;
}

// Grants exactly this level's fee and saves it before restarting, because start in the reloaded
// scene takes the balance from Prefs. On a level without a fee nothing is added.
void GameManager_AP::bonus_health_granted() {
    if (isFeeLevel(current_Level)) index = addToBalance(index, entryFeeFor(current_Level).fee);
    Prefs::setInt(keys::health_Index, index);
    restartLevel();
}

void GameManager_AP::Bonus_fuel() {
    button_click_sound();
    ad_bonus_health = false;
}

void GameManager_AP::bonus_fuel_granted(int fuel_val) {
    setMute(fuel_audio, true);
    fuel_index = fuel_val;
    end_fuel_once = false;
    // Runs before the offer is hidden on purpose: with alert_fuel still shown, the step is refused
    // and the grant stays whole. Hidden first, a grant of 10 could drop to 9 at once.
    changeFuelImage();
    show(alert_fuel, false);
    Log::info(fmt::format(" Know Fuel Index is HAHAHA   Fuel index is : {}", fuel_index));
    Bonus_fuel();
}

void GameManager_AP::close_fuel_bonus() {
    setMute(fuel_audio, false);
    // Clears end_fuel_once after 2 s. The counter panel shown below keeps fuel steps and the back
    // key blocked for as long as it is visible.
    invoke("gameplay_active", kRefuelPause);
    show(alert_fuel, false);
    show(fuel_Counter_bg, true);
}

void GameManager_AP::inap_player_Health_granted() {
    Prefs::setInt(keys::health_Index, Store_Manager::healthBundle1_amount);
    index = Prefs::getInt(keys::health_Index);
    // The restart brings the level back to show_health, which checks the fee again against the new
    // balance.
    restartLevel();
}

void GameManager_AP::inap_player_Health_granted2() {
    Prefs::setInt(keys::health_Index, Store_Manager::healthBundle2_amount);
    index = Prefs::getInt(keys::health_Index);
    restartLevel();
}

}  // namespace sky
