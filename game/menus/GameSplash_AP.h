#pragma once
// The loading slider: an object with a slider that survives the scene change, loads a scene by build
// index asynchronously (sliderMgr.levelIndex) and removes itself once the new scene is in place. In a
// splash scene it first waits `delay_time` and fills its slider; in menus and levels it loads at once.
#include <memory>

#include "engine/core/Core.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Slider.h"

namespace sky {

class GameSplash_AP : public Behaviour {
  public:
    static void registerType();

    /// The slider on this object, taken before the first frame.
    Ref<Slider> loadingSlider;
    /// The load started by LoadNextLevel.
    std::shared_ptr<AsyncLoad> loading;
    /// The object is the splash of a splash scene.
    bool splash_scene = false;
    /// Seconds before a splash starts filling its slider.
    int delay_time = 1;

    static constexpr float kFillStep = 0.05f;
    static constexpr float kFilled = 1.01f;
    static constexpr float kPollPeriod = 0.01f;

    void start() override;
    void onEnable() override;
    void update() override;

    void loading_delay();
    void set_false();
    void show_int();
    Routine loading_slider();
    Routine LoadNextLevel();

  private:
    void begin();
    void finish();
    void giveUp();
    void keepSlider();

    /// What is kept across the scene change: the nearest object from this one up that carries the
    /// slider's canvas, taken out of its parent (the engine keeps whole roots, and a level rig that
    /// holds the slider must not outlive its level), or the root when no canvas is found.
    Ref<GameObject> kept_;
    /// Where the kept object sat before, to go back there when the load fails.
    Ref<Transform> home_;
    bool adsAllowed_ = false;
    bool rearm_ = false;  // a load failed; the next enabling begins again
};

}  // namespace sky
