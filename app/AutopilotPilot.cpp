#include "app/AutopilotPilot.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "app/PilotSurvey.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiQueries.h"
#include "game/flight/Aircraft_Handle.h"
#include "game/flight/HeliController.h"
#include "game/mission/ButtonTrigger.h"
#include "game/mission/Follow_Checkpoints.h"
#include "game/mission/GameManager_AP.h"
#include "game/mission/SingleCalled.h"
#include "game/mission/destroy_this.h"

namespace sky {
namespace {

// On the runway: at or below the height the aircraft turns without banking.
constexpr float kGroundHeight = 2.25f;
// The nose stays down on the take-off run until this ground speed (units a second), and at least
// until the stick steers well clear of the stall.
constexpr float kRotateUnits = 4.5f;
constexpr float kRotateSpeed = 0.15f;
// Below this speed the pitch follows the stick less.
constexpr float kSlowPitchSpeed = 0.3f;
constexpr float kThrottleSlack = 0.02f;
// Along the route: how far ahead on the path the aircraft aims (seconds of flight, at least
// kMinLead units); further than kOffPathRadii turn radii off it, the item itself is flown to. The
// climb planned for the item after the next, and how far off an item's own height it may pass the
// item for that.
constexpr float kLeadSeconds = 2.0f;
constexpr float kMinLead = 15.0f;
constexpr float kOffPathRadii = 1.5f;
constexpr float kEarlyClimbDeg = 15.0f;
constexpr float kItemHalfHeight = 4.0f;
// Seconds of flight that the turn takes to tighten: the room an aim point needs beyond the turn circle.
constexpr float kTurnEntrySeconds = 0.8f;
// The hold button: the pointer-down binding a level's hold button carries.
constexpr const char* kHoldMethod = "pressed";
constexpr const char* kLandingTag = "landstay";
constexpr const char* kBoostMethod = "boostButton";
// A rescue target is flown into no lower than this.
constexpr float kLowestTarget = 6.0f;
// Frames between taps on the boost or the steering-mode button, so a tap is seen before the next.
constexpr int kToggleFrames = 30;
// Scenery this many seconds ahead at the aircraft's height is climbed over by this much.
constexpr float kLookAheadSeconds = 10.0f;
constexpr float kClimbOver = 15.0f;
constexpr float kUnderClearance = 5.0f;

bool levelEnded() {
    return GameManager_AP::isComplete || GameManager_AP::isFailed;
}

bool isPartOf(const Transform& part, const Transform& whole) {
    for (const Transform* t = &part; t; t = t->parent())
        if (t == &whole) return true;
    return false;
}

// Something solid within `distance` ahead of the aircraft, level with it, straight on or a little to
// either side (where a turn takes it); or close below it on the way.
bool sceneryAhead(const Transform& aircraft, float distance) {
    const Vec3 forward = aircraft.forward();
    const float heading = std::atan2(forward.x, forward.z);
    RayBurst rays;
    for (const float side : {0.0f, -0.4f, 0.4f}) {
        for (const float drop : {0.0f, kUnderClearance}) {
            const Vec3 ray =
                Vec3(std::sin(heading + side), 0, std::cos(heading + side)) * distance - Vec3(0, drop, 0);
            const float length = glm::length(ray);
            const std::optional<RaycastHit> hit = rays.raycast(aircraft.position(), ray / length, length);
            if (hit && hit->collider && !isPartOf(hit->collider->transform(), aircraft)) return true;
        }
    }
    return false;
}

}  // namespace

InputSource& AutopilotPilot::wrap(InputSource& device) {
    device_ = &device;
    return *this;
}

void AutopilotPilot::setEngaged(bool on) {
    if (on == engaged_) return;
    engaged_ = on;
    sawLevel_ = false;
    letGo();
}

void AutopilotPilot::letGo() {
    lift(throttleFinger_);
    lift(holdFinger_);
    lift(tapFinger_);
    dragFrame_ = 0;
    begun_ = false;
    toggleWait_ = 0;
    turn_.reset();
    pitch_.reset();
    turnShown_ = pitchShown_ = 0;
    landing_.reset();
    runwayChosen_ = false;
}

void AutopilotPilot::read(RawInput& frame) {
    if (device_) device_->read(frame);
    if (engaged_) fly(frame);
    report(throttleFinger_, frame);
    report(holdFinger_, frame);
    report(tapFinger_, frame);
}

void AutopilotPilot::fly(RawInput& frame) {
    HeliController* heli = HeliController::instance.get();
    const GameManager_AP* level = GameManager_AP::instance.get();
    if (!heli || !level || !heli->isActiveAndEnabled()) return;
    if (levelEnded()) {
        // Flags left over from an earlier level read as ended until this level's manager clears them.
        if (sawLevel_) setEngaged(false);
        return;
    }
    sawLevel_ = true;
    if (heli != heli_.get()) takeAircraft(*heli);

    // A tap lasts one frame; prompts are answered whenever they show, openings and offers included.
    lift(tapFinger_);
    if (!GameManager_AP::isPause) workPrompts();

    Slider* throttle = heli->Throttle.get();
    // The opening is over once its scheduled end has come (the long emergency-landing intro
    // included) and the throttle shows.
    const bool opening = level->isInvoking("mianCam") || level->isInvoking("game_Play_active");
    if (level->isPlaying && !opening && throttle && UiQueries::isShown(throttle->gameObject())) begun_ = true;
    if (GameManager_AP::isPause || !level->isPlaying || !begun_ || GameManager_AP::end_fuel_once) {
        // Nothing to fly yet (the opening) or now (paused, out of fuel): hands off, the device held
        // upright. Once begun, a scripted event hiding the controls does not stop the steering.
        frame.acceleration = tiltFor(0, 0);
        turnShown_ = pitchShown_ = 0;
        workHold(false);
        return;
    }

    Vec3 aim;
    float height = 0, climbDeg = 0;
    const PilotPhase phase = plan(*heli, aim, height, climbDeg);
    const Transform& body = heli->transform();
    const Vec3 position = body.position();
    const AircraftTraits traits = AircraftTraits::of(*heli);
    const float groundSpeed = heli->speed * traits.unitsPerSpeed;

    const float error = headingErrorDeg(body.forward(), position, aim);
    int turn = 0;
    if (directAim_ && position.y > kGroundHeight &&
        !withinTurn(body.forward(), position, aim, traits.turnRadius(), groundSpeed * kTurnEntrySeconds)) {
        // Inside the turn circle: straight on until it can be turned for, then round to it.
        turn_.reset();
    } else {
        turn = turn_.update(error, AircraftTraits::kTurnDegPerStick * heli->speed * heli->joyPos.x);
    }

    if ((phase == PilotPhase::Route || phase == PilotPhase::Approach) && position.y > kGroundHeight &&
        sceneryAhead(body, std::max(groundSpeed * kLookAheadSeconds, 30.0f))) {
        height = std::max(height, position.y + kClimbOver);
        climbDeg = 0;
    }

    const bool takeoffRun = position.y <= kGroundHeight &&
                            heli->speed < std::max(kRotateSpeed, kRotateUnits / traits.unitsPerSpeed);
    const float degPerUnit = float(heli->bend_yAxis + (heli->speed < kSlowPitchSpeed ? 0 : 5));
    const float wanted =
        takeoffRun ? 0.0f
                   : wantedPitchStick(height - position.y, groundSpeed, heli->rot.x, degPerUnit, climbDeg);
    const int pitch = pitch_.update(wanted, heli->joyPos.y);
    turnShown_ = throughCentre(turnShown_, turn);
    pitchShown_ = throughCentre(pitchShown_, pitch);
    frame.acceleration = tiltFor(turnShown_, pitchShown_);

    workThrottle(*heli, throttleFor(phase, traits));
    workToggles(phase, traits);
    workHold(holdFor(phase));
}

void AutopilotPilot::takeAircraft(HeliController& heli) {
    heli_ = &heli;
    letGo();
    PilotSurvey survey = PilotSurvey::of(kHoldMethod, kBoostMethod);
    holdButton_ = survey.hold;
    zone_ = GameObject::findWithTag(kLandingTag);
    boostButton_ = survey.boost;
    modeButton_ = survey.mode;
    startAt_ = heli.transform().position();
    startDir_ = heli.transform().forward();
    startDir_.y = 0;
    startDir_ = glm::length(startDir_) > 1e-4f ? glm::normalize(startDir_) : Vec3(0, 0, 1);
    items_.clear();
    itemAt_.clear();
    if (const Follow_Checkpoints* route = Follow_Checkpoints::Chk_instance.get()) rememberRoute(*route);
    prompts_.gather(survey.prompts);
    targets_.gather(startAt_, itemAt_, survey.triggers);
    for (ButtonTrigger* trigger : survey.triggers)
        if (GameObject* button = trigger->Button.get()) prompts_.watch(*button);
}

void AutopilotPilot::rememberRoute(const Follow_Checkpoints& route) {
    items_.reserve(route.checkpoints.size());
    itemAt_.clear();
    for (const Ref<GameObject>& item : route.checkpoints)
        itemAt_.push_back(item ? item->transform().position() : startAt_);
}

Vec3 AutopilotPilot::passDirectionOf(std::size_t item) const {
    const Vec3 before = item > 0 ? itemAt_[item - 1] : startAt_;
    const Vec3* after = item + 1 < itemAt_.size() ? &itemAt_[item + 1] : nullptr;
    return passDirection(before, itemAt_[item], after);
}

PilotPhase AutopilotPilot::plan(HeliController& heli, Vec3& aim, float& height, float& climbDeg) {
    const Vec3 position = heli.transform().position();
    items_.clear();
    if (const Follow_Checkpoints* route = Follow_Checkpoints::Chk_instance.get()) {
        if (itemAt_.size() != route->checkpoints.size()) rememberRoute(*route);
        for (const Ref<GameObject>& ref : route->checkpoints) {
            const GameObject* item = ref.get();
            RouteItemState state;
            state.shown = item && item->activeInHierarchy();
            const destroy_this* ring = item ? item->getComponent<destroy_this>() : nullptr;
            state.collected = !item || item->destroyRequested() || (ring && !ring->play_once);
            items_.push_back(state);
        }
    }
    const int next = nextRouteItem(items_);
    if (Vec3 target; targets_.due(next, target)) {
        // Into the rescue target's volume, where its action button shows.
        aim = target;
        height = std::max(target.y, kLowestTarget);
        directAim_ = true;
        landing_.reset();
        runwayChosen_ = false;
        return PilotPhase::Route;
    }
    if (const Follow_Checkpoints* route = Follow_Checkpoints::Chk_instance.get()) {
        if (next >= 0) {
            const AircraftTraits traits = AircraftTraits::of(heli);
            const Vec3 item = route->checkpoints[std::size_t(next)]->transform().position();
            const std::size_t k = std::size_t(next);
            const Vec3 before = k > 0 ? itemAt_[k - 1] : startAt_;
            const Vec3* after = k + 1 < itemAt_.size() ? &itemAt_[k + 1] : nullptr;
            RouteLeg leg{before, k > 0 ? passDirectionOf(k - 1) : startDir_, item, passDirectionOf(k)};
            RouteLeg nextLeg;
            if (after) nextLeg = {item, leg.toDir, *after, passDirectionOf(k + 1)};
            const float lead = std::max(kMinLead, heli.speed * traits.unitsPerSpeed * kLeadSeconds);
            const RouteAim along = followRoute(position, leg, after ? &nextLeg : nullptr, lead,
                                               kOffPathRadii * traits.turnRadius());
            aim = along.aim;
            directAim_ = along.direct;
            height = routeHeight(position, item, after, kEarlyClimbDeg, kItemHalfHeight);
            landing_.reset();
            runwayChosen_ = false;
            return PilotPhase::Route;
        }
    }

    directAim_ = true;
    const GameObject* zone = zone_.get();
    const BoxCollider* box = zone ? zone->getComponent<BoxCollider>() : nullptr;
    if (!box) {
        // Nowhere to land: keep straight and level at the approach height.
        aim = position + heli.transform().forward() * 100.0f;
        height = LandingPlanner::kApproachHeight;
        return PilotPhase::Approach;
    }
    if (!runwayChosen_) {
        const Transform& t = zone->transform();
        const Vec3 scale = t.lossyScale();
        runway_ = Runway::of(t.transformPoint(box->center), t.right(), 0.5f * std::abs(box->size.x * scale.x),
                             t.forward(), 0.5f * std::abs(box->size.z * scale.z), position);
        runwayChosen_ = true;
    }
    AircraftState state;
    state.position = position;
    state.onGround = position.y <= kGroundHeight;
    state.gearDown = heli.isLandingGear;
    const Vec3 forward = heli.transform().forward();
    state.forward = glm::length(Vec3(forward.x, 0, forward.z)) > 1e-4f
                        ? glm::normalize(Vec3(forward.x, 0, forward.z))
                        : runway_.axis;
    state.turnRadius = AircraftTraits::of(heli).turnRadius();
    const LandingStep step = landing_.update(runway_, state);
    aim = step.aim;
    height = step.height;
    climbDeg = step.climbDeg;
    return step.phase;
}

void AutopilotPilot::workThrottle(HeliController& heli, float wanted) {
    Slider* throttle = heli.Throttle.get();
    if (dragFrame_ == 0) {
        if (!throttle || std::abs(throttle->value() - wanted) <= kThrottleSlack) return;
        const UiResult<UiSliderDrag> drag = UiQueries::sliderDrag(throttle->gameObject(), wanted);
        if (!drag.value) return;
        dragFrom_ = drag.value->from;
        dragTo_ = drag.value->to;
    }
    // Down on the handle, across in two steps, up where it arrived: a drag as a finger makes it.
    switch (++dragFrame_) {
        case 1:
            press(throttleFinger_, dragFrom_);
            break;
        case 2:
            throttleFinger_.at = glm::mix(dragFrom_, dragTo_, 0.5f);
            break;
        case 3:
            throttleFinger_.at = dragTo_;
            break;
        default:
            lift(throttleFinger_);
            dragFrame_ = 0;
            break;
    }
}

void AutopilotPilot::workHold(bool wanted) {
    const GameObject* button = holdButton_.get();
    if (wanted && button && UiQueries::isShown(*button)) {
        if (holdFinger_.down) return;
        if (const UiResult<Vec2> at = UiQueries::centreOf(*button); at.value) press(holdFinger_, *at.value);
    } else {
        lift(holdFinger_);
    }
}

void AutopilotPilot::workPrompts() {
    if (tapFinger_.down || tapFinger_.lifting) return;
    GameObject* prompt = prompts_.due();
    if (prompt && tap(*prompt)) targets_.tapped(*prompt);
}

void AutopilotPilot::workToggles(PilotPhase phase, const AircraftTraits& traits) {
    if (toggleWait_ > 0) {
        --toggleWait_;
        return;
    }
    if (tapFinger_.down || tapFinger_.lifting) return;
    HeliController* heli = heli_.get();
    // Steered by tilt: a level that switched to the on-screen buttons is switched back.
    GameObject* mode = modeButton_.get();
    if (!Aircraft_Handle::tilt && mode && UiQueries::isShown(*mode) && tap(*mode)) {
        toggleWait_ = kToggleFrames;
        return;
    }
    // Boost along the route for the aircraft that fly it at full throttle: the same turns, sooner.
    const bool cruising = phase == PilotPhase::Route || phase == PilotPhase::Approach;
    const bool wanted = cruising && throttleFor(phase, traits) >= 1.0f;
    GameObject* boost = boostButton_.get();
    if (heli && boost && heli->isBoost != wanted && UiQueries::isShown(*boost) && tap(*boost))
        toggleWait_ = kToggleFrames;
}

bool AutopilotPilot::tap(GameObject& widget) {
    const UiResult<Vec2> at = UiQueries::centreOf(widget);
    if (!at.value) return false;
    press(tapFinger_, *at.value);
    return true;
}

void AutopilotPilot::press(Finger& finger, Vec2 at) {
    finger.down = true;
    finger.lifting = false;
    finger.at = at;
}

void AutopilotPilot::lift(Finger& finger) {
    if (!finger.down) return;
    finger.down = false;
    finger.lifting = true;
}

void AutopilotPilot::report(Finger& finger, RawInput& frame) {
    if (!finger.down && !finger.lifting) return;
    if (frame.contactCount >= int(frame.contacts.size())) return;
    FingerContact& contact = frame.contacts[std::size_t(frame.contactCount++)];
    contact.fingerId = finger.id;
    contact.position = finger.at;
    contact.state = finger.down ? ContactState::Touching : ContactState::Lifted;
    finger.lifting = false;
}

}  // namespace sky
