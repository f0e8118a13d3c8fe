/*
 * Runs a level's opening as a chain of delayed calls, start to Startplz to PressOkBtn, and its
 * water drop as PerformWork followed by Waitplz. In between, the trigger callbacks show the action
 * button while the player is inside. update enforces two visibility rules each frame, which the
 * other methods have to respect when they show objects.
 */
#include "game/mission/ButtonTrigger.h"

#include "engine/physics/Collider.h"
#include "engine/scene/SceneManager.h"
#include "game/state/SceneRefs.h"

namespace sky {

namespace {

// The scenes whose drop ends differently.
constexpr const char* kDropStaysScene = "Rescue_Level7New2";
constexpr const char* kQuickDropScene = "Rescue_Level7New3";
constexpr float kOpeningDelay = 4;
constexpr float kObjectiveGameSeconds = 0.06f;
constexpr float kQuickDrop = 2.6f;
constexpr float kDrop = 2.8f;

}  // namespace

// The names given to invoke in this class are entries here, so renaming one means changing both
// places.
void ButtonTrigger::registerType() {
    TypeRegistry::add<ButtonTrigger>("ButtonTrigger")
        .field("Button", &ButtonTrigger::Button)
        .field("Water_Supply", &ButtonTrigger::Water_Supply)
        .field("Checkpoint", &ButtonTrigger::Checkpoint)
        .field("gameplay", &ButtonTrigger::gameplay)
        .field("CompCam", &ButtonTrigger::CompCam)
        .field("Fire", &ButtonTrigger::Fire)
        .field("startCAm", &ButtonTrigger::startCAm)
        .field("ObjectivePannal", &ButtonTrigger::ObjectivePannal)
        .field("AirplanSound", &ButtonTrigger::AirplanSound)
        .method("Startplz", &ButtonTrigger::Startplz)
        .method("PressOkBtn", &ButtonTrigger::PressOkBtn)
        .method("PerformWork", &ButtonTrigger::PerformWork)
        .method("Waitplz", &ButtonTrigger::Waitplz);
}

void ButtonTrigger::start() {
    show(startCAm, true);
    invoke("Startplz", kOpeningDelay);
}

void ButtonTrigger::Startplz() {
    show(ObjectivePannal, true);
    Time::setTimeScale(kObjectiveScale);
    // This delay is counted in game time, which the line above has just slowed down; changing the
    // scale changes how long the objective stays up.
    invoke("PressOkBtn", kObjectiveGameSeconds);
}

void ButtonTrigger::PressOkBtn() {
    // The start camera has to be hidden along with showing gameplay, or the next update would hide
    // gameplay again.
    show(startCAm, false);
    show(ObjectivePannal, false);
    show(gameplay, true);
    Time::setTimeScale(1);
    if (AudioSource* a = AirplanSound.get()) a->play();
}

void ButtonTrigger::update() {
    // The checkpoint depends on the drop camera, which is why PerformWork shows the two together.
    if (!isShown(CompCam)) show(Checkpoint, false);
    if (isShown(startCAm)) show(gameplay, false);
}

void ButtonTrigger::onTriggerEnter(Collider& other) {
    if (other.gameObject().compareTag("Player")) show(Button, true);
}

void ButtonTrigger::onTriggerExit(Collider& other) {
    if (other.gameObject().compareTag("Player")) show(Button, false);
}

void ButtonTrigger::PerformWork() {
    show(CompCam, true);
    show(Water_Supply, true);
    show(Checkpoint, true);
    show(gameplay, false);
    Time::setTimeScale(kDropScale);
    const std::string scene = SceneManager::activeScene().name;
    if (scene == kDropStaysScene) {
        // In this scene the water is detached from its parent and Waitplz is not scheduled, so
        // fire and water stay as they are.
        if (GameObject* w = Water_Supply.get()) w->transform().setParent(nullptr, true);
        return;
    }
    // The delay runs at the drop's time scale of 0.6: 2.8 s of game time last about 4.7 s, and 2.6
    // s about 4.3 s.
    invoke("Waitplz", scene == kQuickDropScene ? kQuickDrop : kDrop);
}

void ButtonTrigger::Waitplz() {
    show(Fire, false);
    show(Water_Supply, false);
}

}  // namespace sky
