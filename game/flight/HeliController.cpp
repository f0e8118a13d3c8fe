/*
 * Flies the aircraft by moving its transform: each frame eases speed towards the throttle and
 * joyPos towards the shared steering vector, then turns them into the angles in rot and a step
 * along the nose. A slower repeating sample stores the height in heightVal, which drives the gear
 * prompt, the brakes, the particles and the mission-area check, and which the frame reads for
 * banking. Trigger volumes and CompleteLevel end the level through a delayed call that closes the
 * gate in update. Timed calls find their method by the name given in registerType, so the two must
 * change together.
 */
#include "game/flight/HeliController.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>
#include <glm/geometric.hpp>
#include <string_view>

#include "engine/physics/Collider.h"
#include "engine/platform/Application.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/SceneManager.h"
#include "game/audio/PlaySound.h"
#include "game/flight/plane_activator.h"
#include "game/flight/rayCast.h"
#include "game/menus/MainMenuManager_AP.h"
#include "game/mission/GameManager_AP.h"
#include "game/state/Keys.h"
#include "game/state/SceneRefs.h"

namespace sky {

namespace {

constexpr const char* kRaiseClip = "GearRaise";
constexpr const char* kLowerClip = "ladingGear";
// One clip serves both ways on gearAnim2: forward raises the gear, backward lowers it. gearAnim
// has the two separate clips above instead.
constexpr const char* kGearClip = "aircraft_landing_Gear";
constexpr const char* kPromptClip = "landing_gear_btn";
constexpr const char* kPromptBlinkClip = "landing_gear_btn_blink";
constexpr const char* kBrakeClip = "brake_anim";

// Below this height the gear prompt is withdrawn, from it up it may be raised.
constexpr float kPromptFloor = 4;
// The runway surface and the heights around it that the flight and the brakes test against.
constexpr float kRunwayHeight = 2;
constexpr float kBrakeHeight = 2.1f;
// This and kBrakeHeight are compared with the sampled heightVal, which can be a tenth of a second
// old; the stall and ground-run heights are compared with the live position.
constexpr float kBankHeight = 2.2f;
constexpr float kStallHeight = 2.3f;
constexpr float kGroundRunHeight = 3;
// In units of `speed`, where 0.1 reads about 19 on the speed display. At or below it the stick is
// ignored, the aircraft stalls, and a stay on the landing zone counts as landed.
constexpr float kStallSpeed = 0.1f;
constexpr float kCompletionDelay = 1.4f;

// Rounds half away from zero and pads to `digits` digits, like the "000" and "00" number formats;
// a value that rounds to zero carries no sign.
std::string_view formatPadded(char (&buffer)[16], float value, int digits) {
    // Rounding comes before the sign test, so −0.4 becomes "000". The padding counts digits
    // without the sign: −5 with two digits gives "-05".
    const long rounded = std::lround(value);
    const auto end = rounded < 0 ? fmt::format_to_n(buffer, sizeof buffer - 1, "-{:0{}d}", -rounded, digits)
                                 : fmt::format_to_n(buffer, sizeof buffer - 1, "{:0{}d}", rounded, digits);
    // The view points into the caller's buffer, so it must be used before that buffer goes out of
    // scope.
    return {buffer, std::size_t(end.out - buffer)};
}

// Plays a clip forward at `speed`, or backward from its end for a negative one; every other clip of
// the player stops.
void playClip(const Ref<Animation>& player, const char* clip, float speed) {
    Animation* a = player.get();
    if (!a) return;
    a->setSpeed(clip, speed);
    // A backward clip has to begin at its end; from time zero it would have nothing left to play.
    if (speed < 0) a->setTime(clip, a->length(clip));
    a->play(clip);
}

// Reads the stored mode afresh. The frame uses the copy in missionsMode_, while CompleteLevel asks
// here.
bool isMissionsMode() {
    return Prefs::getInt(keys::ModeSelection) == keys::ModeMissions;
}

}  // namespace

// The method names are the strings passed to invoke and invokeRepeating. The cast on getComponent
// picks this class's own version without arguments, which fetches the rigidbody for the timed
// call.
void HeliController::registerType() {
    TypeRegistry::add<HeliController>("HeliController")
        .field("aircraft_obj", &HeliController::aircraft_obj)
        .field("twinModelFor_anim", &HeliController::twinModelFor_anim)
        .field("gearAnim", &HeliController::gearAnim)
        .field("gearAnim2", &HeliController::gearAnim2)
        .field("camera_Index", &HeliController::camera_Index)
        .field("mCameraObj", &HeliController::mCameraObj)
        .field("missionCompleteCamera", &HeliController::missionCompleteCamera)
        .staticField("islanded_Success", &HeliController::islanded_Success)
        .field("isPlane_Max", &HeliController::isPlane_Max)
        .field("isPlane_Exspeed", &HeliController::isPlane_Exspeed)
        .field("transform_y_val", &HeliController::transform_y_val)
        .field("gear_hide_height", &HeliController::gear_hide_height)
        .staticField("isPlane_hitted", &HeliController::isPlane_hitted)
        .field("bend_yAxis", &HeliController::bend_yAxis)
        .field("clippingVal", &HeliController::clippingVal)
        .field("rot", &HeliController::rot)
        .field("input", &HeliController::input)
        .field("speed", &HeliController::speed)
        .field("Throttle", &HeliController::Throttle)
        .field("engineAudio", &HeliController::engineAudio)
        .field("rig", &HeliController::rig)
        .field("heightVal", &HeliController::heightVal)
        .field("x1Btn", &HeliController::x1Btn)
        .field("xxBtn", &HeliController::xxBtn)
        .field("btnHold", &HeliController::btnHold)
        .field("isBoost", &HeliController::isBoost)
        .field("speedBoost", &HeliController::speedBoost)
        .field("displayV", &HeliController::displayV)
        .field("speedText", &HeliController::speedText)
        .field("spText", &HeliController::spText)
        .field("uiNeedle", &HeliController::uiNeedle)
        .field("needleRt", &HeliController::needleRt)
        .field("brakeObj", &HeliController::brakeObj)
        .field("aH", &HeliController::aH)
        .field("speedForSound", &HeliController::speedForSound)
        .field("joyPos", &HeliController::joyPos)
        .staticField("isGravity", &HeliController::isGravity)
        .staticField("refill", &HeliController::refill)
        .field("countDown", &HeliController::countDown)
        .field("GamePlay", &HeliController::GamePlay)
        .field("Single_Joystick", &HeliController::Single_Joystick)
        .field("anim_on_Comp", &HeliController::anim_on_Comp)
        .field("cam_on_Stay", &HeliController::cam_on_Stay)
        .field("uiCamera", &HeliController::uiCamera)
        .field("landingGear", &HeliController::landingGear)
        .field("landingGearPressed", &HeliController::landingGearPressed)
        .field("landingGearUnpressed", &HeliController::landingGearUnpressed)
        .field("landingGearUnpressed_txt", &HeliController::landingGearUnpressed_txt)
        .field("isLandingGear", &HeliController::isLandingGear)
        .field("gear_anim", &HeliController::gear_anim)
        .field("center_object", &HeliController::center_object)
        .field("player_center_object", &HeliController::player_center_object)
        .field("boundry_val", &HeliController::boundry_val)
        .field("boundry_alarming", &HeliController::boundry_alarming)
        .field("counter_val", &HeliController::counter_val)
        .field("angleMeter", &HeliController::angleMeter)
        .field("angleVal", &HeliController::angleVal)
        .field("mov_status", &HeliController::mov_status)
        .field("anim_Gear_btn", &HeliController::anim_Gear_btn)
        .field("landing_Gear_btn_anim", &HeliController::landing_Gear_btn_anim)
        .field("anim_Brake_btn", &HeliController::anim_Brake_btn)
        .field("brake_btn_down_check", &HeliController::brake_btn_down_check)
        .field("brake_btn_up_check", &HeliController::brake_btn_up_check)
        .field("isFly", &HeliController::isFly)
        .field("set_if_Fly", &HeliController::set_if_Fly)
        .field("plane_fly", &HeliController::plane_fly)
        .field("plane_audios", &HeliController::plane_audios)
        .field("count_down", &HeliController::count_down)
        .field("alert_for_route", &HeliController::alert_for_route)
        .field("counter_text", &HeliController::counter_text)
        .field("alert_for_Altitude", &HeliController::alert_for_Altitude)
        .field("alitude_limit_val", &HeliController::alitude_limit_val)
        .field("player_numb", &HeliController::player_numb)
        .field("Speed_particles", &HeliController::Speed_particles)
        .field("particles_activation_height", &HeliController::particles_activation_height)
        .field("air_activation", &HeliController::air_activation)
        .field("air_particles", &HeliController::air_particles)
        .staticField("instance", &HeliController::instance)
        .field("Spikes", &HeliController::Spikes)
        .field("upButton", &HeliController::upButton)
        .field("upButton1", &HeliController::upButton1)
        .field("upButton3", &HeliController::upButton3)
        .field("upButton2", &HeliController::upButton2)
        .field("trigger", &HeliController::trigger)
        .field("trigger1", &HeliController::trigger1)
        .field("playerPosition", &HeliController::playerPosition)
        .field("rb", &HeliController::rb)
        .field("isComplete", &HeliController::isComplete)
        .field("minZRotation", &HeliController::minZRotation)
        .field("maxZRotation", &HeliController::maxZRotation)
        .method("getComponent", static_cast<void (HeliController::*)()>(&HeliController::getComponent))
        .method("calculateHeight", &HeliController::calculateHeight)
        .method("startSound", &HeliController::startSound)
        .method("switch_start_sound", &HeliController::switch_start_sound)
        .method("fly_set_false", &HeliController::fly_set_false)
        .method("speedo", &HeliController::speedo)
        .method("boostButton", &HeliController::boostButton)
        .method("planecontroller_destroy", &HeliController::planecontroller_destroy)
        .method("switchCamera", &HeliController::switchCamera)
        .method("landingDownGear", &HeliController::landingDownGear)
        .method("play_Gear_anim", &HeliController::play_Gear_anim)
        .method("stopAnim", &HeliController::stopAnim)
        .method("landing_Gear_btn_down", &HeliController::landing_Gear_btn_down)
        .method("landingGear_false", &HeliController::landingGear_false)
        .method("play_blink", &HeliController::play_blink)
        .method("brake_btn_up", &HeliController::brake_btn_up)
        .method("brake_btn_down", &HeliController::brake_btn_down)
        .method("brakeObj_false", &HeliController::brakeObj_false)
        .method("button_click_sound", &HeliController::button_click_sound)
        .method("exceedLimit", &HeliController::exceedLimit)
        .method("boundry_timer", &HeliController::boundry_timer)
        .method("fuel_end_force", &HeliController::fuel_end_force)
        .method("comp", &HeliController::comp)
        .method("CompleteLevel", &HeliController::CompleteLevel)
        .method("reloadScene", &HeliController::reloadScene);
}

// Creation and start ------------------------------------------------------------------------------

void HeliController::awake() {
    // Must be known before start, where play_Gear_anim picks the player and clip by this number.
    player_numb = MainMenuManager_AP::plane_number;
    show(Speed_particles, false);
    // Static, so without this reset a gravity descent from the last flight would carry over into a
    // reloaded scene.
    isGravity = false;
    camera_Index = 0;
}

void HeliController::start() {
    // This class has a getComponent of its own, so the inherited template is named explicitly.
    rb = Component::getComponent<Rigidbody>();
    isComplete = false;

    // Nothing in a level changes the mode, so the frame reads it from here instead of the store.
    missionsMode_ = isMissionsMode();
    if (missionsMode_) {
        // With a stored value of 1 or less the aircraft keeps the pose the scene gives it; above
        // that it moves to the tagged start pose. This has to happen before rot is read from the
        // transform further down.
        if (Prefs::getInt(keys::NewLevels) > 1) {
            GameObject* startPose = GameObject::findWithTag("PlayerPos");
            playerPosition = startPose ? &startPose->transform() : nullptr;
            if (startPose) {
                transform().setPosition(startPose->transform().position());
                transform().setRotation(startPose->transform().rotation());
            } else {
                Log::error("HELI: " + gameObject().path() +
                           ": no object tagged \"PlayerPos\"; the aircraft starts where it stands");
            }
        }
        // The effect is loaded hidden and shown only when fast, so a lookup of active objects would miss it.
        Spikes = GameObject::findIncludingInactive("F");
    }

    upButton = GameObject::find("Upbtn");
    if (upButton) {
        copyUpButton();
        // The copy only looks like the button: its touches must do nothing.
        if (EventTrigger* t = trigger.get()) Runtime::destroy(t);
    }

    // The altitude read-out and the attitude picture find the flown aircraft through this and skip
    // their work while it is null.
    instance = this;

    // An airborne start raises the gear at once and records it as up. gear_anim stays true because
    // no lock is needed for a clip this fast. A ground start begins with the throttle closed
    // instead.
    if (isFly) {
        play_Gear_anim();
        isLandingGear = false;
        gear_anim = true;
    } else if (Slider* s = Throttle.get()) {
        s->setValue(0);
    }

    // True means the landing has not been counted yet; onTriggerStay clears it on the first
    // success.
    islanded_Success = true;
    // isFly is cleared a second from now, so raiseGearPrompt needs this copy to know how the
    // flight began.
    set_if_Fly = isFly;
    Application::setTargetFrameRate(60);

    // This factor multiplies every forward step, so 1 leaves the plain speed.
    if (!isPlane_Max) isPlane_Exspeed = 1;

    if (Text* label = counter_val.get()) label->setEnabled(false);
    isBoost = false;
    // From here on rot is the master copy of the attitude: the flight steps change it and update
    // writes it back to the transform.
    rot = transform().localEulerAngles();

    isPlane_hitted = false;

    // Until this runs rig is null, and the code that switches gravity on tests for that.
    invoke("getComponent", 0.1f);
    // Ten samples a second. Until the first one heightVal keeps the value it was loaded with.
    invokeRepeating("calculateHeight", 0.1f, 0.1f);
    invoke("startSound", 0.3f);
    spText = speedText ? speedText->getComponent<Text>() : nullptr;

    Prefs::setInt(keys::Failed, 0);

    angleVal = angleMeter ? angleMeter->getComponent<RectTransform>() : nullptr;
    mov_status = false;
    invoke("fly_set_false", 1.0f);
    show(alert_for_Altitude, false);
}

// Duplicates the up button under the same parent and keeps the copy's trigger in `trigger`, so
// that start can remove it. If no copy is made, both upButton1 and trigger end up null.
void HeliController::copyUpButton() {
    GameObject* copy = instantiate(*upButton, upButton->transform().parent());
    // A name of its own keeps "Upbtn" naming the one live button, for lookups and the retry below.
    if (copy) copy->setName(upButton->name() + "(Clone)");
    upButton1 = copy;
    trigger = copy ? copy->getComponent<EventTrigger>() : nullptr;
}

void HeliController::getComponent() {
    rig = aircraft_obj ? aircraft_obj->getComponent<Rigidbody>() : nullptr;
}

void HeliController::startSound() {
    // A negative stored health leaves the engine's clip and mute state as they are.
    if (Prefs::getInt(keys::health_Index) < 0) return;
    switch_start_sound();
    if (AudioSource* source = engineAudio.get()) source->mute = false;
}

void HeliController::switch_start_sound() {
    AudioSource* source = engineAudio.get();
    // An empty list keeps whatever clip the source already has.
    if (source && !plane_audios.empty()) source->clip = plane_audios[0];
}

// Ends the second in which updateSpeed holds an airborne start at full speed; afterwards the
// throttle takes over.
void HeliController::fly_set_false() {
    isFly = false;
}

// The frame --------------------------------------------------------------------------------------

void HeliController::update() {
    const float dt = Time::deltaTime();
    holdBankLimit();
    showSpeedEffect();
    updateUpButton();
    // The three calls above run even while the gate is closed. Past this point nothing moves on a
    // closed frame, so speed, rot and the speed display keep their last values.
    if (!flightGateOpen()) return;
    // The order matters: speed comes first because the later steps scale with it, and the joyPos
    // steps come before the pitch, bank and heading steps that use it.
    updateSpeed(dt);
    updateEngineSound(dt);
    takeBirdStrike();
    boostGroundRunPitch(dt);
    followControlInput(dt);
    stallWhenTooSlow(dt);
    pitchAndMoveForward(dt);
    bankOffTheGround(dt);
    turnHeading(dt);
    updateHorizonGauge();
    // Written after the forward step, so the aircraft moves along the attitude it had when the
    // frame began and the new angles count from the next move.
    transform().setLocalEulerAngles(rot);
    // Has to follow the movement, or a step past the ceiling or below the runway would stay until
    // the next frame.
    keepWithinHeightLimits();
    speedo();
    updateHoldButton(dt);
}

// Holds the bank on frames that stop at the gate too.
void HeliController::holdBankLimit() {
    Vec3 e = transform().localEulerAngles();
    // Without the wrap, a right bank read back as 335° would be clamped to maxZRotation, a bank to
    // the other side; wrapped, it is −25°. Only the transform is corrected here, not rot.
    e.z = glm::clamp(wrap180(e.z), minZRotation, maxZRotation);
    transform().setLocalEulerAngles(e);
}

void HeliController::showSpeedEffect() {
    // The displayed speed reaches 150 at a speed of about 0.8. displayV is still last frame's
    // value, since speedo runs later. Once isComplete is set this no longer touches the effect, so
    // CompleteLevel can hide it for good.
    if (missionsMode_ && !isComplete) show(Spikes, displayV / 1.5f >= 150);
}

bool HeliController::flightGateOpen() const {
    // A missing level manager keeps the gate closed, just like a failed, finished, stopped or
    // out-of-fuel level.
    const GameManager_AP* level = GameManager_AP::instance.get();
    return !GameManager_AP::isFailed && !mov_status && level && level->isPlaying &&
           !GameManager_AP::end_fuel_once;
}

void HeliController::updateSpeed(float dt) {
    if (isFly) {
        speed = 1;
    } else {
        const float throttle = Throttle ? Throttle->value() : 0.0f;
        // Each frame closes 0.2·dt of the gap, so speed covers about 63 % of the way to its target
        // in five seconds. Without a throttle slider the target is zero and the aircraft slows
        // down.
        speed = lerp(speed, throttle * speedBoost, dt * 0.2f);
    }
}

void HeliController::updateEngineSound(float dt) {
    // At a speed of 1 without boost this gives about 1.08; at 1.35 with boost about 1.12. The rest
    // values are 0.95 and 1.0. It is computed for each aircraft, but only number 1 applies it to
    // its engine's pitch.
    speedForSound = speed / (isBoost ? 11.2f : 7.9f) + (isBoost ? 1.0f : 0.95f);
    if (player_numb == 1) {
        if (AudioSource* source = engineAudio.get()) source->pitch = lerp(source->pitch, speedForSound, dt);
    }
}

void HeliController::takeBirdStrike() {
    // The flag is used up in one frame. The strike sets the sideways input to 0.1, a slight pull
    // to the right, and followControlInput then eases it back to the stick.
    if (isPlane_hitted) {
        joyPos.x = 0.1f;
        isPlane_hitted = false;
    }
}

// Near the ground the pitch input is approached twice per frame (here and in followControlInput).
void HeliController::boostGroundRunPitch(float dt) {
    if (speed > 0.6f && transform().position().y <= kGroundRunHeight)
        joyPos.y = lerp(joyPos.y, Aircraft_Handle::position.y, dt);
}

void HeliController::followControlInput(float dt) {
    // At or below stall speed joyPos keeps its last value rather than returning to the centre.
    if (speed <= kStallSpeed) return;
    const Vec2 stick = Aircraft_Handle::position;
    joyPos.y = lerp(joyPos.y, stick.y, dt);
    // Sideways input is weakened: a stick of 1 settles at about 0.53, which bankOffTheGround turns
    // into a bank of about 13°.
    joyPos.x = lerp(joyPos.x, stick.x / 1.9f, dt);
}

// A stall in the air and a stall on water may both run in one frame.
void HeliController::stallWhenTooSlow(float dt) {
    // Works out at 3 units per second times isPlane_Exspeed.
    if (speed <= kStallSpeed && transform().position().y > kStallHeight)
        startStallDescent(1.5f * float(isPlane_Exspeed) * dt * 2);
    // On water the height does not matter and the step is 20 units per second times
    // isPlane_Exspeed. When both stalls run, the nose is eased down twice in the frame.
    if (speed <= kStallSpeed && rayCast::isWater) startStallDescent(2 * float(isPlane_Exspeed) * dt * 10);
}

void HeliController::pitchAndMoveForward(float dt) {
    // A speed of 1 with a factor of 1 covers 10 units per second.
    const float forward = speed * float(isPlane_Exspeed) * dt * 10;
    if (speed < 0.3f) {
        rot.x = lerpAngle(rot.x, joyPos.y * float(bend_yAxis), dt);
        moveForward(forward);
        if (isShown(air_particles)) show(air_particles, false);
    } else {
        // From a speed of 0.3 up the stick commands five degrees more pitch than below it. A
        // positive angle lowers the nose.
        rot.x = lerpAngle(rot.x, joyPos.y * float(bend_yAxis + 5), dt);
        moveForward(forward);
        // Both tests are strict, so at exactly this height the particles stay as they are.
        const float threshold = particles_activation_height - air_activation;
        if (heightVal > threshold) show(air_particles, true);
        if (heightVal < threshold) show(air_particles, false);
    }
}

void HeliController::bankOffTheGround(float dt) {
    // An input of 1 aims for a bank of 25° to the right. At or below this height rot.z is left
    // alone, not levelled.
    if (heightVal > kBankHeight) rot.z = lerpAngle(rot.z, joyPos.x * -25, dt * 2);
}

void HeliController::turnHeading(float dt) {
    // The target moves along with the heading, so this is a turn rate and not an angle to settle
    // at: 16 · joyPos.x · speed degrees per second. An input of 0.5 at a speed of 1 turns 8° each
    // second.
    if (joyPos.x != 0) rot.y = lerpAngle(rot.y, rot.y + joyPos.x * speed * 8, dt * 2);
}

// A UI element sits where its anchored position puts it; the transform's position plays no part.
void HeliController::updateHorizonGauge() {
    if (RectTransform* gauge = angleVal.get()) {
        // localRotation().x is a quaternion component, not an angle. With no yaw or bank, a pitch
        // of 10° gives about 0.087 and moves the gauge about 22 units.
        if (GameObject* body = aircraft_obj.get())
            gauge->anchoredPosition.y = 250 * body->transform().localRotation().x;
        gauge->transform().setLocalEulerAngles(Vec3(0, 0, rot.z));
    }
}

// Under the ceiling in the air; on the runway's height while the gear is down on land.
void HeliController::keepWithinHeightLimits() {
    Transform& self = transform();
    Vec3 pos = self.position();
    // isGravity sends a falling aircraft into this branch even below the runway height, so the pin
    // to the ground below does not hold it up.
    if (pos.y > kRunwayHeight || isGravity) {
        if (pos.y >= float(transform_y_val)) {
            // Set just under the ceiling, so the test does not hold again until the aircraft
            // climbs.
            pos.y = float(transform_y_val) - 0.001f;
            self.setPosition(pos);
        }
    } else if (isLandingGear && !rayCast::isWater) {
        pos.y = kRunwayHeight;
        self.setPosition(pos);
    }
}

void HeliController::updateHoldButton(float dt) {
    const plane_activator* board = plane_activator::instance.get();
    if (board && board->buttonHold) {
        // A zero boost makes the target in updateSpeed zero as well, so the aircraft slows from
        // both places while the button is held.
        speedBoost = 0;
        speed = lerp(speed, 0, dt);
        show(btnHold, true);
    } else {
        // The visible face decides which boost to return to after a hold: 1 for the plain one,
        // 1.35 otherwise, also when x1Btn is not set. The return is gradual, unlike the jump in
        // boostButton.
        const bool plainFace = x1Btn && x1Btn->activeInHierarchy();
        speedBoost = lerp(speedBoost, plainFace ? 1.0f : 1.35f, dt * 0.8f);
        show(btnHold, false);
    }
}

void HeliController::updateUpButton() {
    if (Aircraft_Handle::tilt) {
        // Both are needed here; while either is missing, tilt steering leaves the buttons as they
        // are.
        if (upButton && upButton1) {
            show(upButton, false);
            show(upButton1, false);
        }
        return;
    }
    if (!upButton) {
        // Retried every frame until the button exists; this late copy keeps its trigger.
        upButton = GameObject::find("Upbtn");
        if (upButton) copyUpButton();
        return;
    }
    // The same figure the speed display shows. The live button appears from 100, a speed of about
    // 0.54, and the copy at standstill; in between both keep their state, so they do not flicker
    // around one limit.
    const float d = displayV / 1.5f;
    if (d <= 0) {
        show(upButton, false);
        show(upButton1, true);
    } else if (d >= 100) {
        show(upButton1, false);
        show(upButton, true);
    }
}

void HeliController::moveForward(float distance) {
    // Along the aircraft's own nose, so a lowered nose also loses height.
    transform().translate(Vec3(0, 0, distance), Space::Self);
}

void HeliController::startStallDescent(float forwardDistance) {
    if (Rigidbody* body = rig.get()) body->useGravity = true;
    // This class clears the flag only in awake. Until then it keeps the gear prompt from being
    // raised and lifts the hold at runway height.
    isGravity = true;
    moveForward(forwardDistance);
    // Eases the nose down towards 1.2 times the steepest commanded pitch: a bend_yAxis of 20 gives
    // 30°.
    rot.x = lerpAngle(rot.x, float(bend_yAxis + 5) * 1.2f, Time::deltaTime() * 2);
}

void HeliController::speedo() {
    // A speed of 1 gives 280 here, "187" on the label and −32° on the needle; at rest the needle
    // stands at 108°.
    displayV = speed * 280;
    char buffer[16];
    setText(spText, formatPadded(buffer, displayV / 1.5f, 3));
    if (GameObject* needle = uiNeedle.get()) {
        const Vec3 e = needle->transform().eulerAngles();
        needle->transform().setEulerAngles(Vec3(e.x, e.y, 108 - 0.5f * displayV));
    }
}

void HeliController::boostButton() {
    isBoost = !isBoost;
    // Takes effect at once. The faces below must agree with isBoost, because updateHoldButton
    // reads the boost from the face and not from the flag.
    speedBoost = isBoost ? 1.35f : 1.0f;
    show(x1Btn, !isBoost);
    show(xxBtn, isBoost);
}

// Only switches the camera mCameraObj on; nothing is destroyed here.
void HeliController::planecontroller_destroy() {
    if (Camera* camera = mCameraObj.get()) camera->setEnabled(true);
}

void HeliController::switchCamera() {}

// The altitude sample ------------------------------------------------------------------------------

void HeliController::calculateHeight() {
    // The timer is not tied to the gate in update, so samples continue while the flight is
    // stopped.
    heightVal = transform().position().y;
    const float hideHeight = float(gear_hide_height);
    // Without a prompt object there is nothing to raise or withdraw; the gear stays as it is.
    const bool hasPrompt = bool(landingGear);

    if (heightVal < hideHeight) {
        if (hasPrompt) {
            // The prompt belongs to the band from kPromptFloor up to the hide height. It is not
            // raised during a gear animation or a gravity descent, and it is withdrawn on either
            // side of the band.
            if (heightVal < kPromptFloor && isShown(landingGear))
                landing_Gear_btn_down();
            else if (heightVal >= kPromptFloor && !isShown(landingGear) && gear_anim && !isGravity)
                raiseGearPrompt();
        }
        if (isLandingGear) {
            // Both calls repeat with each sample, and their check flags let only the first one
            // after a crossing act. On water the brakes do not come out.
            if (heightVal < kBrakeHeight && !rayCast::isWater)
                brake_btn_up();
            else if (heightVal > kBrakeHeight)
                brake_btn_down();
        }
        show(alert_for_Altitude, false);
    }
    if (heightVal >= hideHeight && isShown(landingGear)) landing_Gear_btn_down();

    const GameManager_AP* level = GameManager_AP::instance.get();
    // A missing level manager counts as no alert showing.
    const bool alertsShown = level && (isShown(level->alert_fuel) || isShown(level->Alert));
    show(Speed_particles,
         heightVal > particles_activation_height && speed > 0.6f && !GameManager_AP::isPause && !alertsShown);

    // The mission area is a sphere of radius boundry_val around center_object; without both
    // objects there is no limit.
    if (player_center_object && center_object) {
        const float distance = glm::distance(player_center_object->transform().position(),
                                             center_object->transform().position());
        if (distance > float(boundry_val))
            exceedLimit();
        else if (boundry_val != 0 && counter_val)
            counter_val->setEnabled(false);
    }
}

// Gear ---------------------------------------------------------------------------------------------

void HeliController::landingDownGear() {
    player_numb = MainMenuManager_AP::plane_number;
    if (!gear_anim) return;  // a gear animation is still running

    const bool wasDown = isLandingGear;
    // Changes before the animation ends, so the height hold and the landing zone see the new gear
    // state right away.
    isLandingGear = !wasDown;
    button_click_sound();
    PlaySound* sound = PlaySound::instance.get();
    if (wasDown) {
        if (sound) sound->PlayGearInSound();
        show(landingGearPressed, false);
        show(landingGearUnpressed, true);
        show(landingGearUnpressed_txt, true);
        gearRise_Anim(true, false);
        show(brakeObj, false);
        // Locks the gear until the stopAnim call scheduled in gearRise_Anim; further presses
        // return early until then.
        gear_anim = false;
    } else {
        if (sound) sound->PlayGearOutSound();
        show(landingGearPressed, true);
        gearRise_Anim(false, true);
        gear_anim = false;
        show(landingGearUnpressed, false);
        show(landingGearUnpressed_txt, false);
    }
}

void HeliController::gearRise_Anim(bool gearUp, bool land) {
    const bool planeOne = player_numb == 1;
    // Numbers outside 0 to 5 play no clip, but stopAnim is still scheduled below, so the lock is
    // released for them too.
    const bool otherPlane = player_numb >= 0 && player_numb <= 5 && !planeOne;
    if (gearUp) {
        if (planeOne) playClip(gearAnim, kRaiseClip, 1);
        if (otherPlane) playClip(gearAnim2, kGearClip, 1);
        invoke("stopAnim", kGearLockSeconds);
    }
    if (land) {
        if (planeOne) playClip(gearAnim, kLowerClip, 1);
        if (otherPlane) playClip(gearAnim2, kGearClip, -1);
        invoke("stopAnim", kGearLockSeconds);
    }
}

// Plays no sound and takes no lock, unlike the toggle in landingDownGear.
void HeliController::play_Gear_anim() {
    // A clip at 50 times its speed: the gear is up before the first frame is seen.
    if (player_numb == 1)
        playClip(gearAnim, kRaiseClip, 50);
    else if (player_numb >= 0 && player_numb <= 5)
        playClip(gearAnim2, kGearClip, 50);
}

// Releases the gear lock; the clip itself is not stopped here.
void HeliController::stopAnim() {
    gear_anim = true;
}

void HeliController::raiseGearPrompt() {
    playClip(anim_Gear_btn, kPromptClip, 1);
    // The switchboard's message comes back to landingDownGear of this aircraft: the gear toggles
    // before the prompt shows.
    if (plane_activator* board = plane_activator::instance.get()) board->landing_DownGear();
    show(landingGear, true);
    // Arms landing_Gear_btn_down, which does nothing until a prompt has been raised.
    landing_Gear_btn_anim = true;
    invoke("play_blink", 1.0f);
    if (!set_if_Fly) {
        set_if_Fly = true;
        show(landingGearPressed, true);
        show(landingGearUnpressed, false);
        show(landingGearUnpressed_txt, false);
    }
}

void HeliController::landing_Gear_btn_down() {
    // The prompt stays visible for another tenth of a second, and a second sample in that time
    // must not restart the closing clip.
    if (!landing_Gear_btn_anim) return;
    landing_Gear_btn_anim = false;
    playClip(anim_Gear_btn, kPromptClip, -1);
    invoke("landingGear_false", 0.1f);
}

void HeliController::landingGear_false() {
    show(landingGear, false);
}

void HeliController::play_blink() {
    if (Animation* a = anim_Gear_btn.get()) a->play(kPromptBlinkClip);
}

// Brakes -------------------------------------------------------------------------------------------

void HeliController::brake_btn_up() {
    // The two check flags hand over to each other: raising arms lowering and lowering arms
    // raising, so neither clip restarts while the height stays on one side.
    if (!brake_btn_up_check) return;
    brake_btn_up_check = false;
    playClip(anim_Brake_btn, kBrakeClip, 1);
    show(brakeObj, true);
    brake_btn_down_check = true;
}

void HeliController::brake_btn_down() {
    if (!brake_btn_down_check) return;
    brake_btn_down_check = false;
    brake_btn_up_check = true;
    playClip(anim_Brake_btn, kBrakeClip, -1);
    // Hidden late so that the backward clip can still be seen.
    invoke("brakeObj_false", 0.67f);
}

void HeliController::brakeObj_false() {
    show(brakeObj, false);
}

void HeliController::button_click_sound() {
    if (PlaySound* sound = PlaySound::instance.get()) sound->PlayButtonSound();
}

// Trigger volumes ----------------------------------------------------------------------------------

void HeliController::onTriggerEnter(Collider& other) {
    const GameObject& zone = other.gameObject();
    PlaySound* sound = PlaySound::instance.get();
    if (zone.compareTag("box_Trig")) {
        show(alert_for_route, true);
        if (sound) sound->PlayOutOfRouteSound();
    }
    // The brakes are heard only when the aircraft enters the landing zone with its gear down.
    if (zone.compareTag("landstay") && isLandingGear) {
        if (sound) sound->PlayBrakeSound();
    }
}

void HeliController::onTriggerStay(Collider& other) {
    const GameObject& zone = other.gameObject();
    // Stay events repeat while the aircraft stands in the zone; islanded_Success lets just one of
    // them announce the landing and schedule the end.
    if (zone.compareTag("landstay") && speed <= kStallSpeed && islanded_Success) {
        islanded_Success = false;
        if (PlaySound* sound = PlaySound::instance.get()) sound->PlayLandedSuccessfullySound();
        releaseCompletionCamera();
        invoke("comp", kCompletionDelay);
    }
    if (zone.compareTag("box_Trig")) setText(counter_text, "");
}

void HeliController::onTriggerExit(Collider& other) {
    if (other.gameObject().compareTag("box_Trig")) {
        // Leaving the box refills the countdown, so the next entry starts again from 10.
        count_down = 10;
        show(alert_for_route, false);
    }
}

void HeliController::releaseCompletionCamera() {
    if (Camera* camera = missionCompleteCamera.get()) {
        camera->setEnabled(true);
        // Detached from its parent, so the camera no longer follows that parent's movement.
        camera->transform().setParent(nullptr, true);
    }
}

// Mission area, route countdown, level end ---------------------------------------------------------

void HeliController::exceedLimit() {
    boundry_alarming += Time::deltaTime();
    if (boundry_alarming > 5) {
        setText(counter_val, "Mission Failed ");
        GameManager_AP::isFailed = true;
        return;
    }
    // The whole part picks the stage: 1.7 is stage 1. From 3 up to 5 the last warning stays, and
    // above 5 the mission has already failed above.
    switch (int(boundry_alarming)) {
        case 0:
            if (counter_val) counter_val->setEnabled(true);
            break;
        case 1:
            setText(counter_val, "Move Back To Mission");
            break;
        case 2:
            setText(counter_val, "Mission Will Be Failed In Few Seconds ");
            break;
        default:
            break;
    }
}

void HeliController::boundry_timer() {
    count_down -= Time::deltaTime();
    char buffer[16];
    // Rounded to the nearest second with two digits: 9.6 shows "10" and 3.2 shows "03".
    setText(counter_text, formatPadded(buffer, count_down, 2));
    if (count_down <= 0) {
        show(alert_for_route, false);
        count_down = 0;
        GameManager_AP::isFailed = true;
    }
}

void HeliController::fuel_end_force() {
    if (Rigidbody* body = rig.get()) body->useGravity = true;
    isGravity = true;
    // The same step as the stall in the air, but the nose is not lowered. One call covers one
    // frame's time.
    moveForward(1.5f * float(isPlane_Exspeed) * Time::deltaTime() * 2);
}

void HeliController::comp() {
    GameManager_AP::isComplete = true;
    // Closes the gate in update, so the aircraft stops flying once the level is reported complete.
    mov_status = true;
}

void HeliController::CompleteLevel() {
    if (isMissionsMode()) {
        // Set before the effect is hidden, because showSpeedEffect would otherwise show it again
        // on the next fast frame.
        isComplete = true;
        show(Spikes, false);
    }
    releaseCompletionCamera();
    invoke("comp", kCompletionDelay);
}

void HeliController::reloadScene() {
    SceneManager::load(SceneManager::activeScene().buildIndex);
}

}  // namespace sky
