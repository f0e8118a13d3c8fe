/*
 * Turns touches, direction buttons and device tilt into one steering vector, the static
 * `position`, which all pads share. Each update looks for the buttons until they are found, reads
 * the tilt if that mode is on, handles the touches, computes the stick output unless this is a
 * touch pad, and shapes both axes last. Buttons and tilt steer indirectly: a handler starts a
 * named routine that rewrites one axis every 0.1 s until the matching release handler stops it.
 * The two modes have separate routines, and `ChnageMode` stops those of the mode being left.
 */
#include "game/flight/Aircraft_Handle.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/ui/Image.h"
#include "game/state/SceneRefs.h"

namespace sky {
namespace {

// Keeps going until stopped by name; one routine doing what a chain of restarted ones would.
Routine keepSetting(int axis, float value) {
    // The wait comes before the write, so a direction released within 0.1 s changes nothing. Axis
    // 0 is x and axis 1 is y.
    while (true) {
        co_await seconds(0.1f);
        Aircraft_Handle::position[axis] = value;
    }
}

// Unlike std::clamp, harmless when a negative travel turns the limits round.
float clampBetween(float v, float lo, float hi) {
    // The lower limit is applied last and wins when the two cross: lo 10 and hi −10 give 10
    // whatever `v` is.
    return std::max(lo, std::min(v, hi));
}

std::string describe(const Aircraft_Handle& pad) {
    return "Aircraft_Handle on " + pad.gameObject().path();
}

// The first shown object of that name at or under `at`, leaving out the branch `skip`.
GameObject* shownIn(Transform& at, std::string_view name, const Transform* skip) {
    GameObject& object = at.gameObject();
    // A hidden object rules out its whole branch, since nothing below it can be active in the
    // hierarchy. An object already marked for destruction is treated as gone.
    if (!object.activeInHierarchy() || object.destroyRequested()) return nullptr;
    if (object.name() == name) return &object;
    // Depth first, in child order. `skip` is a direct child of `at`, so deeper levels have nothing
    // to leave out.
    for (Transform* child : at.children())
        if (child != skip)
            if (GameObject* found = shownIn(*child, name, nullptr)) return found;
    return nullptr;
}

// The pad's own button of that name: the nearest one in its rig, searched from its parent outwards,
// so a same-named object elsewhere in the scene (a landing zone's edge called "Right") is never taken.
// A pad at the top of the scene has no rig and looks through the whole scene.
GameObject* findOwnButton(Transform& pad, std::string_view name) {
    if (!pad.parent()) return GameObject::find(name);
    const Transform* searched = nullptr;
    // Each step outwards leaves out the branch just searched. For a pad under A under B, all of A
    // is searched first, then B without A.
    for (Transform* at = pad.parent(); at; searched = at, at = at->parent())
        if (GameObject* found = shownIn(*at, name, searched)) return found;
    return nullptr;
}

}  // namespace

// The routines are started and stopped by the strings bound here, so a changed spelling must be
// changed in `startDirection`'s callers and in the release handlers too.
void Aircraft_Handle::registerType() {
    TypeRegistry::add<Aircraft_Handle>("Aircraft_Handle", kExecutionOrder)
        .staticField("joysticks", &joysticks)
        .staticField("enumeratedJoysticks", &enumeratedJoysticks)
        .staticField("tapTimeDelta", &tapTimeDelta)
        .field("touchPad", &Aircraft_Handle::touchPad)
        .field("touchPadPressed", &Aircraft_Handle::touchPadPressed)
        .field("touchPadReleased", &Aircraft_Handle::touchPadReleased)
        .field("touchZone", &Aircraft_Handle::touchZone)
        .field("maximumOffset", &Aircraft_Handle::maximumOffset)
        .field("deadZone", &Aircraft_Handle::deadZone)
        .field("normalize", &Aircraft_Handle::normalize)
        .field("roundVertical", &Aircraft_Handle::roundVertical)
        .field("roundHorizontal", &Aircraft_Handle::roundHorizontal)
        .field("roundThreshold", &Aircraft_Handle::roundThreshold)
        .staticField("position", &position)
        .field("tapCount", &Aircraft_Handle::tapCount)
        .field("lastFingerId", &Aircraft_Handle::lastFingerId)
        .field("tapTimeWindow", &Aircraft_Handle::tapTimeWindow)
        .field("gui", &Aircraft_Handle::gui)
        .field("defaultRect", &Aircraft_Handle::defaultRect)
        .field("guiBoundary", &Aircraft_Handle::guiBoundary)
        .field("guiTouchOffset", &Aircraft_Handle::guiTouchOffset)
        .field("guiCenter", &Aircraft_Handle::guiCenter)
        .field("tmpv3", &Aircraft_Handle::tmpv3)
        .field("tmprect", &Aircraft_Handle::tmprect)
        .field("tmpclr", &Aircraft_Handle::tmpclr)
        .field("pixelInset", &Aircraft_Handle::pixelInset)
        .staticField("wheelMove", &wheelMove)
        .field("joystickObj", &Aircraft_Handle::joystickObj)
        .field("joy_Texture", &Aircraft_Handle::joy_Texture)
        .field("GamePlay", &Aircraft_Handle::GamePlay)
        .field("left", &Aircraft_Handle::left)
        .field("Right", &Aircraft_Handle::Right)
        .field("up", &Aircraft_Handle::up)
        .field("down", &Aircraft_Handle::down)
        .field("up1", &Aircraft_Handle::up1)
        .staticField("tilt", &tilt)
        .field("tiltThreshold", &Aircraft_Handle::tiltThreshold)
        .field("once", &Aircraft_Handle::once)
        .method("OnleftbtnClick", &Aircraft_Handle::OnleftbtnClick)
        .method("OnRightbtnClick", &Aircraft_Handle::OnRightbtnClick)
        .method("OnupbtnClick", &Aircraft_Handle::OnupbtnClick)
        .method("OnDownbtnclick", &Aircraft_Handle::OnDownbtnclick)
        .method("LeftNormalState", &Aircraft_Handle::LeftNormalState)
        .method("RightNormalState", &Aircraft_Handle::RightNormalState)
        .method("UpNormalState", &Aircraft_Handle::UpNormalState)
        .method("OnNormalstate", &Aircraft_Handle::OnNormalstate)
        .method("OOnleftbtnClick", &Aircraft_Handle::OOnleftbtnClick)
        .method("OOnRightbtnClick", &Aircraft_Handle::OOnRightbtnClick)
        .method("oOnupbtnClick", &Aircraft_Handle::oOnupbtnClick)
        .method("oOnDownbtnclick", &Aircraft_Handle::oOnDownbtnclick)
        .method("OLeftNormalState", &Aircraft_Handle::OLeftNormalState)
        .method("ORightNormalState", &Aircraft_Handle::ORightNormalState)
        .method("oUpNormalState", &Aircraft_Handle::oUpNormalState)
        .method("oOnNormalstate", &Aircraft_Handle::oOnNormalstate)
        .method("ChnageMode", &Aircraft_Handle::ChnageMode)
        .method("ResetJoystick", &Aircraft_Handle::ResetJoystick)
        .method("LatchedFinger", &Aircraft_Handle::LatchedFinger)
        .routine("leftChalo", &Aircraft_Handle::leftChalo)
        .routine("RightChalo", &Aircraft_Handle::RightChalo)
        .routine("UpChalo", &Aircraft_Handle::UpChalo)
        .routine("downchalo", &Aircraft_Handle::downchalo)
        .routine("leftChaloo", &Aircraft_Handle::leftChaloo)
        .routine("RightChaloo", &Aircraft_Handle::RightChaloo)
        .routine("oUpChalo", &Aircraft_Handle::oUpChalo)
        .routine("odownchalo", &Aircraft_Handle::odownchalo);
}

void Aircraft_Handle::start() {
    joy_Texture = "handle";
    if (const Image* image = getComponent<Image>()) gui = image->sprite;
    const float w = float(Screen::width());
    const float h = float(Screen::height());
    // The side is 15% of the screen width in both directions, which keeps the area square: a 1000
    // × 500 screen gives x 780, y 55 and 150 × 150 pixels.
    defaultRect = {0.78f * w, 0.11f * h, 0.15f * w, 0.15f * w};
    pixelInset = defaultRect;
    // A touch pad needs just the zone; the travel, centre and boundary below serve the thumb-stick
    // alone.
    if (touchPad) {
        touchZone = defaultRect;
        return;
    }
    // The travel is a share of the size. At x 780, width 150 and `maximumOffset` 0.5 it is 75, so
    // the boundary runs from 705 to 855 and the centre is 855.
    guiTouchOffset = Vec2(defaultRect.width, defaultRect.height) * maximumOffset;
    const Vec2 corner(defaultRect.x, defaultRect.y);
    guiCenter = corner + guiTouchOffset;
    guiBoundary.min = corner - guiTouchOffset;
    guiBoundary.max = corner + guiTouchOffset;
}

void Aircraft_Handle::update() {
    findDirectionButtons();
    if (tilt) tiltCheck();
    // Must come before the touches, because `latch` uses the list to release a finger from other
    // pads.
    gatherPads();
    // The window runs down before touches are handled, so a finger latched in this frame is
    // counted against the time really left.
    if (tapTimeWindow > 0)
        tapTimeWindow -= Time::deltaTime();
    else
        tapCount = 0;
    followTouches();
    if (!touchPad) thumbStickOutput();
    // Shaping comes last so that it applies to the stick output and to values written by the
    // routines alike.
    position.x = shapeAxis(position.x, deadZone.x, roundHorizontal);
    position.y = shapeAxis(position.y, deadZone.y, roundVertical);
}

// Runs each frame until the "downbtn" object turns up, so buttons that appear later than the pad
// are still picked up.
void Aircraft_Handle::findDirectionButtons() {
    if (once) return;
    // A button already found is kept: once hidden, a search by name would no longer find it.
    if (!left) left = findOwnButton(transform(), "Leftbtn");
    if (!Right) Right = findOwnButton(transform(), "Right");
    if (!down) down = findOwnButton(transform(), "downbtn");
    show(left, false);
    show(Right, false);
    // Finding `down` alone ends the search, even if the other two are still missing. It also
    // switches on tilt mode, and as `tilt` is static this holds for all pads.
    if (down) {
        down->setActive(false);
        once = true;
        tilt = true;
    }
}

void Aircraft_Handle::tiltCheck() {
    const Vec3 a = Input::acceleration();
    // The two limits differ: with y at −0.95, z 0.3 counts as up, while z −0.3 counts as neither
    // and releases both, because down needs y above −0.9.
    if (a.y > -0.98f && a.z > 0) {
        oOnupbtnClick();
    } else if (a.y > -0.9f && a.z < 0) {
        oOnDownbtnclick();
    } else {
        oOnNormalstate();
        oUpNormalState();
    }
    // A reading exactly at the threshold counts as centred. The handlers are called again each
    // frame while the tilt lasts, and the limit in `startDirection` keeps their routines from
    // piling up.
    if (a.x > tiltThreshold) {
        OOnRightbtnClick();
    } else if (a.x < -tiltThreshold) {
        OOnleftbtnClick();
    } else {
        OLeftNormalState();
        ORightNormalState();
    }
}

void Aircraft_Handle::gatherPads() {
    // The flag and the list are static, so the first pad to update gathers the list for the
    // others.
    if (enumeratedJoysticks) return;
    joysticks.clear();
    std::vector<Aircraft_Handle*> found;
    for (const auto& object : Runtime::objects()) object->getComponents(found);
    for (Aircraft_Handle* pad : found) joysticks.emplace_back(pad);
    enumeratedJoysticks = true;
}

void Aircraft_Handle::followTouches() {
    // With no finger down the shared output is cleared on every update, not just on the frame of
    // release.
    if (Input::touchCount() == 0) {
        ResetJoystick();
        return;
    }
    for (const Touch& touch : Input::touches()) {
        // The phase is not tested, so a finger that slides into the zone is taken as well as one
        // that lands there. A finger other than the followed one replaces it.
        if (touchPad && touchZone.contains(touch.position) &&
            (lastFingerId == -1 || lastFingerId != touch.fingerId))
            latch(touch.fingerId);
        if (touch.fingerId != lastFingerId) continue;
        // The platform's own tap count can raise this one but never lower it.
        tapCount = std::max(tapCount, touch.tapCount);
        if (!touchPad) {
            pixelInset.x =
                clampBetween(touch.position.x - guiTouchOffset.x, guiBoundary.min.x, guiBoundary.max.x);
            pixelInset.y =
                clampBetween(touch.position.y - guiTouchOffset.y, guiBoundary.min.y, guiBoundary.max.y);
        }
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) ResetJoystick();
    }
}

// Takes over a finger and counts the tap. A second latch while the window is open makes `tapCount`
// 2 without extending the window; after it has run out, counting restarts at 1 with a full window.
void Aircraft_Handle::latch(int fingerId) {
    lastFingerId = fingerId;
    if (tapTimeWindow > 0) {
        ++tapCount;
    } else {
        tapCount = 1;
        tapTimeWindow = tapTimeDelta;
    }
    // Pads of an earlier scene stay listed but are gone.
    for (const Ref<Aircraft_Handle>& other : joysticks)
        if (Aircraft_Handle* pad = other.get(); pad && pad != this && pad->lastFingerId == fingerId)
            pad->ResetJoystick();
}

// Maps the stick's place to −1 to 1 per axis, 0 being the rest position.
void Aircraft_Handle::thumbStickOutput() {
    // Zero travel would mean dividing by zero below. The flag limits the message to one per pad,
    // as this runs every frame.
    if (guiTouchOffset.x == 0 || guiTouchOffset.y == 0) {
        if (!thumbStickReported_)
            Log::error(
                fmt::format("FLIGHT: {}: the thumb-stick has no travel (maximumOffset {}, width {}); "
                            "steering output stays 0",
                            describe(*this), maximumOffset, defaultRect.width));
        thumbStickReported_ = true;
        position = {0, 0};
        return;
    }
    // With corner 780, travel 75 and centre 855, an inset of 780 gives 0, 855 gives 1 and 705
    // gives −1.
    position = (Vec2(pixelInset.x, pixelInset.y) + guiTouchOffset - guiCenter) / guiTouchOffset;
}

// Applies the dead zone to one axis. With `normalize` the rest of the range is stretched to start
// from 0, so output does not jump at the zone's edge: zone 0.2 turns 0.6 into 0.5 and −0.6 into
// −0.5. `round` has an effect only together with `normalize`.
float Aircraft_Handle::shapeAxis(float value, float zone, bool round) {
    // A zone of 1 or more would make the divisor `1 - zone` zero or negative.
    if (normalize && zone >= 1) {
        // One line for the pad, however many of its axes are affected.
        if (!deadZoneReported_)
            Log::error(
                fmt::format("FLIGHT: {}: deadZone ({}, {}) leaves nothing to normalize; "
                            "an axis with a dead zone of 1 or more stays 0",
                            describe(*this), deadZone.x, deadZone.y));
        deadZoneReported_ = true;
        return 0;
    }
    if (std::abs(value) < zone) return 0;
    if (!normalize) return value;
    const float sign = value < 0 ? -1.0f : 1.0f;
    const float v = sign * (std::abs(value) - zone) / (1 - zone);
    return round ? RoundPosition(v) : v;
}

// Reduces an axis to −1, 0 or 1. With a threshold of 0.5, 0.6 gives 1 and exactly 0.5 gives 0. The
// sign tests keep an input of 0 at 0 even if the threshold is negative.
float Aircraft_Handle::RoundPosition(float value) const {
    if (value > 0 && value > roundThreshold) return 1;
    if (value < 0 && value < -roundThreshold) return -1;
    return 0;
}

// Lets go of the finger and puts the stick back at rest. `position` and `wheelMove` are static, so
// this clears them for all pads. Routines are not stopped, so one still running writes its value
// again at its next step. `tapCount` is left alone so that taps can add up across a lift of the
// finger.
void Aircraft_Handle::ResetJoystick() {
    gui = joy_Texture;
    wheelMove = false;
    lastFingerId = -1;
    pixelInset = defaultRect;
    position = {0, 0};
}

// Releases the pad only if it holds this very finger; `latch` makes the same test itself for the
// other pads.
void Aircraft_Handle::LatchedFinger(int fingerId) {
    if (fingerId == lastFingerId) ResetJoystick();
}

// Switches between tilt and buttons. `tilt` is flipped first because the calls below derive the
// buttons' visibility from its new value.
void Aircraft_Handle::ChnageMode() {
    tilt = !tilt;
    show(left, !tilt);
    show(Right, !tilt);
    show(down, !tilt);
    // The mode left behind can no longer release its routines (the tilt check stops running, hidden
    // buttons get no pointer up), so they would go on steering.
    if (tilt) {
        LeftNormalState();
        RightNormalState();
        UpNormalState();
        OnNormalstate();
    } else {
        OLeftNormalState();
        ORightNormalState();
        oUpNormalState();
        oOnNormalstate();
    }
}

// Each running copy of a routine writes the same value, so the limit bounds their number without
// weakening the steering.
void Aircraft_Handle::startDirection(const char* routineName) {
    if (Scheduler::runningRoutines(*this, routineName) >= kMaxRoutinesPerName) return;
    startRoutine(routineName);
}

// This group belongs to the button mode. Each start needs its counterpart among the release
// handlers below, or the axis keeps being rewritten.
void Aircraft_Handle::OnleftbtnClick() {
    startDirection("leftChalo");
}
void Aircraft_Handle::OnRightbtnClick() {
    startDirection("RightChalo");
}
void Aircraft_Handle::OnupbtnClick() {
    startDirection("UpChalo");
}
void Aircraft_Handle::OnDownbtnclick() {
    startDirection("downchalo");
}
void Aircraft_Handle::LeftNormalState() {
    stopRoutine("leftChalo");
}
void Aircraft_Handle::RightNormalState() {
    stopRoutine("RightChalo");
}
void Aircraft_Handle::UpNormalState() {
    stopRoutine("UpChalo");
}
void Aircraft_Handle::OnNormalstate() {
    stopRoutine("downchalo");
}

// The tilt mode's group, called from `tiltCheck`; its routine names differ from the buttons' so
// that either set can be stopped without touching the other.
void Aircraft_Handle::OOnleftbtnClick() {
    startDirection("leftChaloo");
}
void Aircraft_Handle::OOnRightbtnClick() {
    startDirection("RightChaloo");
}
void Aircraft_Handle::oOnupbtnClick() {
    startDirection("oUpChalo");
}
void Aircraft_Handle::oOnDownbtnclick() {
    startDirection("odownchalo");
}
void Aircraft_Handle::OLeftNormalState() {
    stopRoutine("leftChaloo");
}
void Aircraft_Handle::ORightNormalState() {
    stopRoutine("RightChaloo");
}
void Aircraft_Handle::oUpNormalState() {
    stopRoutine("oUpChalo");
}
void Aircraft_Handle::oOnNormalstate() {
    stopRoutine("odownchalo");
}

// Button values are written as they are, well beyond the stick's −1 to 1. Left and up are
// negative, right and down positive.
Routine Aircraft_Handle::leftChalo() {
    return keepSetting(0, -30);
}
Routine Aircraft_Handle::RightChalo() {
    return keepSetting(0, 30);
}
Routine Aircraft_Handle::UpChalo() {
    return keepSetting(1, -8);
}
Routine Aircraft_Handle::downchalo() {
    return keepSetting(1, 8);
}
// Tilt steers more gently than the buttons: 3 instead of 30 sideways, and 2 instead of 8 up and
// down.
Routine Aircraft_Handle::leftChaloo() {
    return keepSetting(0, -3);
}
Routine Aircraft_Handle::RightChaloo() {
    return keepSetting(0, 3);
}
Routine Aircraft_Handle::oUpChalo() {
    return keepSetting(1, -2);
}
Routine Aircraft_Handle::odownchalo() {
    return keepSetting(1, 2);
}

}  // namespace sky
