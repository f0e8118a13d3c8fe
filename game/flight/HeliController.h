#pragma once
// The aircraft controller: flies every one of the six aircraft kinematically along its own forward
// axis at a speed that follows the throttle, turns the steering pad's position into pitch, bank and
// heading, and works the landing gear, the brakes, the landing zone and the mission boundary.
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/core/Core.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/flight/Aircraft_Handle.h"

namespace sky {

class HeliController : public Behaviour {
  public:
    static void registerType();

    Ref<GameObject> aircraft_obj;
    Ref<GameObject> twinModelFor_anim;
    /// Plane 1: "GearRaise" raises, "ladingGear" lowers.
    Ref<Animation> gearAnim;
    /// The other planes: "aircraft_landing_Gear" forward raises, backward lowers.
    Ref<Animation> gearAnim2;
    int camera_Index = 0;
    /// Enabled when the crash message arrives.
    Ref<Camera> mCameraObj;
    /// Enabled and detached from the aircraft when the level completes.
    Ref<Camera> missionCompleteCamera;
    /// The landing of the current flight has not registered yet (fuel burns only while it is true).
    static inline bool islanded_Success = true;
    bool isPlane_Max = false;
    /// Distance multiplier of all forward motion: 5 for fast aircraft, else 1.
    int isPlane_Exspeed = 5;
    /// Height ceiling.
    int transform_y_val = 150;
    int gear_hide_height = 30;
    /// A bird has struck the aircraft since the last frame.
    static inline bool isPlane_hitted = false;
    /// Degrees of pitch per unit of vertical stick.
    int bend_yAxis = 10;
    float clippingVal = 0;
    /// Commanded pitch, heading and bank, degrees.
    Vec3 rot{0, 0, 0};
    Vec3 input{0, 0, 0};
    /// Speed factor, 0 to about 1.35.
    float speed = 0;
    Ref<Slider> Throttle;
    Ref<AudioSource> engineAudio;
    Ref<Rigidbody> rig;
    /// Last altitude sample (world height; the runway is at 2).
    float heightVal = 0;
    Ref<GameObject> x1Btn;
    Ref<GameObject> xxBtn;
    Ref<GameObject> btnHold;
    bool isBoost = false;
    float speedBoost = 1.1f;
    float displayV = 0;
    Ref<GameObject> speedText;
    Ref<Text> spText;
    Ref<GameObject> uiNeedle;
    Ref<RectTransform> needleRt;
    Ref<GameObject> brakeObj;
    Ref<Aircraft_Handle> aH;
    float speedForSound = 0;
    /// Smoothed stick: x banks and turns, y pitches.
    Vec2 joyPos{0, 0};
    /// The stall descent is on; never cleared during a flight.
    static inline bool isGravity = false;
    static inline bool refill = false;
    Ref<Text> countDown;
    Ref<GameObject> GamePlay;
    Ref<GameObject> Single_Joystick;
    Ref<Animator> anim_on_Comp;
    Ref<Camera> cam_on_Stay;
    Ref<GameObject> uiCamera;
    /// The gear prompt button.
    Ref<GameObject> landingGear;
    Ref<GameObject> landingGearPressed;
    Ref<GameObject> landingGearUnpressed;
    Ref<GameObject> landingGearUnpressed_txt;
    /// Gear down.
    bool isLandingGear = true;
    /// The gear may be toggled (no gear animation running).
    bool gear_anim = true;
    Ref<GameObject> center_object;
    Ref<GameObject> player_center_object;
    int boundry_val = 0;
    /// Seconds outside the mission area, accumulated one frame duration per sample; never reset.
    float boundry_alarming = 0;
    Ref<Text> counter_val;
    Ref<Transform> angleMeter;
    Ref<RectTransform> angleVal;
    /// Motion frozen after completion.
    bool mov_status = false;
    Ref<Animation> anim_Gear_btn;
    bool landing_Gear_btn_anim = true;
    Ref<Animation> anim_Brake_btn;
    bool brake_btn_down_check = true;
    bool brake_btn_up_check = true;
    /// The level starts in the air; cleared 1 s after start.
    bool isFly = false;
    bool set_if_Fly = false;
    Ref<AudioSource> plane_fly;
    /// Item 0 is the engine clip.
    std::vector<AudioClipRef> plane_audios;
    float count_down = 9;
    Ref<GameObject> alert_for_route;
    Ref<Text> counter_text;
    Ref<GameObject> alert_for_Altitude;
    int alitude_limit_val = 50;
    /// Chosen plane, 0 to 5.
    int player_numb = 0;
    Ref<GameObject> Speed_particles;
    float particles_activation_height = 10;
    float air_activation = 15;
    Ref<GameObject> air_particles;
    static inline Ref<HeliController> instance;
    Ref<GameObject> Spikes;
    Ref<GameObject> upButton;
    Ref<GameObject> upButton1;
    Ref<GameObject> upButton3;
    Ref<GameObject> upButton2;
    Ref<EventTrigger> trigger;
    Ref<EventTrigger> trigger1;
    Ref<Transform> playerPosition;
    Ref<Rigidbody> rb;
    bool isComplete = false;
    float minZRotation = -90;
    float maxZRotation = 90;

    void awake() override;
    void start() override;
    void update() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    // Flight (scheduled calls, messages and bindings reach these by name).
    using Component::getComponent;
    /// Scheduled 0.1 s after start: `rig` = the rigid body of `aircraft_obj`.
    void getComponent();
    /// The altitude sample, every 0.1 s: gear prompt, brakes, speed streaks, mission boundary.
    void calculateHeight();
    void startSound();
    void switch_start_sound();
    void fly_set_false();
    /// The speed read-out and needle.
    void speedo();
    void boostButton();
    void planecontroller_destroy();
    void switchCamera();

    // Gear, brakes and level end.
    void landingDownGear();
    void gearRise_Anim(bool gearUp, bool land);
    void play_Gear_anim();
    void stopAnim();
    void landing_Gear_btn_down();
    void landingGear_false();
    void play_blink();
    void brake_btn_up();
    void brake_btn_down();
    void brakeObj_false();
    void button_click_sound();
    void exceedLimit();
    void boundry_timer();
    void fuel_end_force();
    void comp();
    void CompleteLevel();
    void reloadScene();

    /// Seconds a gear animation locks the gear.
    static constexpr float kGearLockSeconds = 6.5f;

  private:
    /// "ModeSelection" was missions at start.
    bool missionsMode_ = false;

    void raiseGearPrompt();
    void moveForward(float distance);
    void startStallDescent(float forwardDistance);
    void releaseCompletionCamera();
    void copyUpButton();

    // The steps of update, in the order it calls them.
    void holdBankLimit();
    void showSpeedEffect();
    void updateUpButton();
    /// False while the level is not playing, has failed, ran out of fuel or a move animation runs.
    bool flightGateOpen() const;
    void updateSpeed(float dt);
    void updateEngineSound(float dt);
    void takeBirdStrike();
    void boostGroundRunPitch(float dt);
    void followControlInput(float dt);
    void stallWhenTooSlow(float dt);
    void pitchAndMoveForward(float dt);
    void bankOffTheGround(float dt);
    void turnHeading(float dt);
    void updateHorizonGauge();
    void keepWithinHeightLimits();
    void updateHoldButton(float dt);
};

}  // namespace sky
