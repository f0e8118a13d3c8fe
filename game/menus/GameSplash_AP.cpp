#include "game/menus/GameSplash_AP.h"

#include "engine/prefs/Prefs.h"
#include "engine/ui/Canvas.h"
#include "game/menus/sliderMgr.h"
#include "game/mission/GameManager_AP.h"
#include "game/state/Keys.h"

namespace sky {

void GameSplash_AP::registerType() {
    TypeRegistry::add<GameSplash_AP>("GameSplash_AP")
        .field("loadingSlider", &GameSplash_AP::loadingSlider)
        .field("splash_scene", &GameSplash_AP::splash_scene)
        .field("delay_time", &GameSplash_AP::delay_time)
        .method("loading_delay", &GameSplash_AP::loading_delay)
        .method("set_false", &GameSplash_AP::set_false)
        .method("show_int", &GameSplash_AP::show_int)
        .routine("loading_slider", &GameSplash_AP::loading_slider)
        .routine("LoadNextLevel", &GameSplash_AP::LoadNextLevel);
}

void GameSplash_AP::start() {
    begin();
}

void GameSplash_AP::onEnable() {
    // After a failed load the next request (sliderMgr.enableSlider) starts over from here.
    if (!rearm_) return;
    rearm_ = false;
    begin();
}

void GameSplash_AP::begin() {
    loadingSlider = getComponent<Slider>();
    if (!loadingSlider)
        Log::error("MENU: " + gameObject().path() + ": GameSplash_AP needs a Slider on its object");
    keepSlider();
    if (splash_scene) {
        invoke("loading_delay", float(delay_time));
        return;
    }
    startRoutine("LoadNextLevel");
    if (GameManager_AP::isLevel_Continue && SceneManager::activeScene().name == "Menu") {
        invoke("show_int", 1.0f);
        invoke("set_false", 0.9f);
    }
}

void GameSplash_AP::keepSlider() {
    Transform* keep = &transform();
    while (keep && !keep->gameObject().getComponent<Canvas>()) keep = keep->parent();
    if (!keep) keep = transform().root();
    home_ = keep->parent();
    if (home_) keep->setParent(nullptr, true);
    kept_ = &keep->gameObject();
    GameObject::dontDestroyOnLoad(keep->gameObject());
}

void GameSplash_AP::update() {
    if (loading && loading->failed()) return giveUp();
    // Also while time stands still, when the routine's poll never comes round.
    if (loading && loading->isDone()) finish();
}

void GameSplash_AP::giveUp() {
    // The scene did not come: the player stays where they asked from, and the slider goes back to
    // where it sat in that scene, hidden until the next request.
    loading.reset();
    Time::setTimeScale(1);
    if (GameObject* kept = kept_.get()) {
        GameObject::moveToActiveScene(*kept);
        if (Transform* home = home_.get()) kept->transform().setParent(home, true);
    }
    rearm_ = true;
    setEnabled(false);
    gameObject().setActive(false);
}

void GameSplash_AP::finish() {
    Runtime::destroy(kept_.get());
}

void GameSplash_AP::loading_delay() {
    startRoutine("loading_slider");
}

Routine GameSplash_AP::loading_slider() {
    float value = 0;
    while (true) {
        value += kFillStep;
        if (Slider* slider = loadingSlider.get()) slider->setValue(value);
        co_await nextFrame();
        if (value >= kFilled) break;
    }
    startRoutine("LoadNextLevel");
}

Routine GameSplash_AP::LoadNextLevel() {
    loading = SceneManager::loadAsync(sliderMgr::levelIndex);
    while (!loading->isDone()) co_await seconds(kPollPeriod);
    if (loading->failed()) co_return;  // update gives up
    // Only here: a new scene that slows time down in its first frame keeps its slow motion, since
    // this poll does not come round before the object is gone.
    Time::setTimeScale(1);
    finish();
}

void GameSplash_AP::set_false() {
    GameManager_AP::isLevel_Continue = false;
}

void GameSplash_AP::show_int() {
    // Nothing is shown from the loading slider; the ad flag is only looked at.
    adsAllowed_ = Prefs::getStringRef(keys::AdStatus) == "true";
}

}  // namespace sky
