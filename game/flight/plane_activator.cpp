/*
 * On awake this shows the aircraft whose index the main menu left in
 * MainMenuManager_AP::plane_number, hides the rest of `players` and prepares the countdown label.
 * From then on update drives time_Calculation, which on a timed level ends by raising
 * GameManager_AP::isFailed. Gear and camera requests look the same index up again through
 * activeAircraft and broadcast a message there.
 */
#include "game/flight/plane_activator.h"

#include <fmt/format.h>

#include <cmath>

#include "game/menus/MainMenuManager_AP.h"
#include "game/mission/GameManager_AP.h"
#include "game/state/SceneRefs.h"

namespace sky {
void plane_activator::registerType() {
    TypeRegistry::add<plane_activator>("plane_activator")
        .field("isTime_Based", &plane_activator::isTime_Based)
        .field("players", &plane_activator::players)
        .field("conves", &plane_activator::conves)
        .field("Score", &plane_activator::Score)
        .staticField("instance", &instance)
        .field("missionTime", &plane_activator::missionTime)
        .staticField("is_missionTimeOver", &is_missionTimeOver)
        .field("score_Index", &plane_activator::score_Index)
        .field("score_Text", &plane_activator::score_Text)
        .field("environment_Enable", &plane_activator::environment_Enable)
        .field("environment_Enable2", &plane_activator::environment_Enable2)
        .field("buttonHold", &plane_activator::buttonHold)
        .field("time_end_text", &plane_activator::time_end_text)
        .method("time_Calculation", &plane_activator::time_Calculation)
        .method("pressed", &plane_activator::pressed)
        .method("notpressed", &plane_activator::notpressed)
        .method("landing_DownGear", &plane_activator::landing_DownGear)
        .method("switch_camera", &plane_activator::switch_camera);
}

void plane_activator::awake() {
    instance = this;
    show(environment_Enable, true);
    show(environment_Enable2, true);
    buttonHold = false;
    is_missionTimeOver = false;

    // An index outside `players` hides every aircraft and leaves `conves` untouched, since nothing
    // in the loop matches it.
    const int chosen = MainMenuManager_AP::plane_number;
    for (std::size_t i = 0; i < players.size(); ++i) {
        if (int(i) != chosen) {
            show(players[i], false);
            continue;
        }
        show(players[i], true);
        show(conves, true);
        if (isTime_Based) {
            show(Score, true);
            score_Index = chosen;
        }
    }
    if (!isTime_Based) {
        show(Score, false);
        return;
    }
    // A missing label costs only the display: time_Calculation still subtracts the time and can
    // still fail the level.
    score_Text = Score ? Score->getComponent<Text>() : nullptr;
    if (!score_Text) {
        Log::error("FLIGHT: plane_activator on " + gameObject().path() +
                   ": a timed level needs a Score object with a Text; the time left is not shown");
        return;
    }
    score_Text->fontSize = 30;
    score_Text->text = "Time Left : ";
}

void plane_activator::update() {
    if (isTime_Based && !GameManager_AP::end_fuel_once) time_Calculation();
}

void plane_activator::time_Calculation() {
    // The test comes before the subtraction, so the level fails one call after the time drops
    // below zero. With 0.01 s left and a 0.02 s frame, this call ends at -0.01 and shows 0; the
    // next one fails the level.
    if (missionTime < 0) {
        // Setting isFailed below makes later calls return here, so the time-over steps are not
        // repeated while that flag stands.
        if (GameManager_AP::isComplete || GameManager_AP::isFailed || GameManager_AP::isPause) return;
        is_missionTimeOver = true;
        show(time_end_text, true);
        GameManager_AP::isFailed = true;
        return;
    }
    missionTime -= Time::deltaTime();
    if (!score_Text) return;
    // nearbyint rounds a half to the even neighbour; adding 0 turns the −0 of the last half second into 0.
    const double shown = std::nearbyint(double(missionTime)) + 0.0;
    char buffer[64];
    // format_to_n stops at the buffer's size and adds no terminator, so the length is taken from
    // the returned end pointer.
    const auto end = fmt::format_to_n(buffer, sizeof buffer, "Time : {:.0f} Sec", shown).out;
    score_Text->text.assign(buffer, std::size_t(end - buffer));
}

void plane_activator::pressed() {
    buttonHold = true;
}
void plane_activator::notpressed() {
    buttonHold = false;
}

GameObject* plane_activator::activeAircraft() const {
    const int chosen = MainMenuManager_AP::plane_number;
    // The sign is checked before the cast to size_t, which would turn -1 into a huge index.
    if (chosen < 0 || chosen >= int(players.size())) return nullptr;
    return players[std::size_t(chosen)].get();
}

void plane_activator::landing_DownGear() {
    if (GameObject* aircraft = activeAircraft()) broadcastMessage(*aircraft, "landingDownGear");
}

void plane_activator::switch_camera() {
    if (GameObject* aircraft = activeAircraft()) broadcastMessage(*aircraft, "switchCamera");
}

}  // namespace sky
