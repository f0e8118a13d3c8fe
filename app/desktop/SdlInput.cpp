/*
 * Turns SDL events into the contacts, key sets, stick values and mouse position that read() copies
 * into a frame. handle() translates each event as it arrives: mouse and touch positions go through
 * fromWindow() or fromNormalised() and then press(), move() or lift(), while keys go through
 * key(). Window sizes must therefore be set before the events that depend on them. State builds up
 * between reads. read() hands it over, then clears the fresh key presses and drops the contacts
 * that have ended, so it must run once per frame.
 */
#include "app/desktop/SdlInput.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace sky {
namespace {

// The range cases rely on Key listing A to Z, Digit1 to Digit9 and F1 to F12 without gaps, in
// SDL's order: C is SDL_SCANCODE_A + 2 and becomes Key::A + 2. Zero has its own case because SDL
// places it after 9. Scancodes name physical positions, so W A S D stay in place on other keyboard
// layouts.
std::optional<Key> keyOf(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return Key(int(Key::A) + (code - SDL_SCANCODE_A));
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9)
        return Key(int(Key::Digit1) + (code - SDL_SCANCODE_1));
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12)
        return Key(int(Key::F1) + (code - SDL_SCANCODE_F1));
    switch (code) {
        case SDL_SCANCODE_0:
            return Key::Digit0;
        case SDL_SCANCODE_ESCAPE:
            return Key::Escape;
        case SDL_SCANCODE_BACKSPACE:
            return Key::Backspace;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
            return Key::Return;
        case SDL_SCANCODE_SPACE:
            return Key::Space;
        case SDL_SCANCODE_TAB:
            return Key::Tab;
        case SDL_SCANCODE_LEFT:
            return Key::Left;
        case SDL_SCANCODE_RIGHT:
            return Key::Right;
        case SDL_SCANCODE_UP:
            return Key::Up;
        case SDL_SCANCODE_DOWN:
            return Key::Down;
        default:
            return std::nullopt;
    }
}

// Measures travel from the edge of the dead zone, so the value grows from 0 without a jump: raw
// 20000 gives 12000 / 24767, about 0.48. The cap matters for raw -32768, which would otherwise
// come out just beyond -1.
float stickValue(int raw) {
    if (std::abs(raw) < SdlInput::kStickDeadZone) return 0;
    const float sign = raw < 0 ? -1.0f : 1.0f;
    return sign * std::min(1.0f, float(std::abs(raw) - SdlInput::kStickDeadZone) /
                                     float(32767 - SdlInput::kStickDeadZone));
}

}  // namespace

// Sizes are kept at 1 or more because fromWindow() divides by the window size, and a window may
// report zero.
void SdlInput::setWindowSize(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight) {
    windowWidth_ = std::max(1, windowWidth);
    windowHeight_ = std::max(1, windowHeight);
    pixelWidth_ = std::max(1, pixelWidth);
    pixelHeight_ = std::max(1, pixelHeight);
}

// With an 800 x 600 window and 1600 x 1200 drawable pixels, (400, 0) becomes (800, 1199).
glm::vec2 SdlInput::fromWindow(int x, int y) const {
    const float sx = float(pixelWidth_) / float(windowWidth_);
    const float sy = float(pixelHeight_) / float(windowHeight_);
    // Row 0 of the window is the top pixel row, which is row height - 1 counted from the bottom.
    return {float(x) * sx, float(pixelHeight_) - 1.0f - float(y) * sy};
}

// SDL gives touches as fractions of the window with y down, so no window size is needed: y 0 maps
// to pixelHeight_ and y 1 to 0.
glm::vec2 SdlInput::fromNormalised(float x, float y) const {
    return {x * float(pixelWidth_), (1.0f - y) * float(pixelHeight_)};
}

int SdlInput::slotOf(int fingerId) const {
    for (int i = 0; i < contactCount_; ++i)
        if (contacts_[i].fingerId == fingerId) return i;
    return -1;
}

// Each finger id has at most one entry: pressing an id that is still listed overwrites it,
// whatever its state. When the list is full the press is dropped, and later moves and lifts of
// that finger find no slot and do nothing.
void SdlInput::press(int fingerId, glm::vec2 position) {
    int i = slotOf(fingerId);
    if (i < 0) {
        if (contactCount_ == kMaxTouches) return;
        i = contactCount_++;
    }
    contacts_[i] = {fingerId, position, ContactState::Touching};
}

// Ignores fingers that are not down, such as the mouse moving with no button held, and leaves an
// ended contact at its final position.
void SdlInput::move(int fingerId, glm::vec2 position) {
    const int i = slotOf(fingerId);
    if (i >= 0 && contacts_[i].state == ContactState::Touching) contacts_[i].position = position;
}

// The entry stays in the list as Lifted so that the next read() can report the end of the touch.
void SdlInput::lift(int fingerId, glm::vec2 position) {
    const int i = slotOf(fingerId);
    if (i < 0) return;
    contacts_[i].position = position;
    contacts_[i].state = ContactState::Lifted;
}

// Maps SDL's finger id to a small runtime id, starting at 1 because 0 is the mouse. Only a
// finger-down event passes `assign`. It takes the lowest free id, or gets -1 when all are in use.
// The used flags decide whether an entry counts, since old SDL ids remain in sdlFingers_ after
// release.
int SdlInput::fingerFor(SDL_FingerID id, bool assign) {
    for (int i = 1; i < kMaxTouches; ++i)
        if (sdlFingerUsed_[i] && sdlFingers_[i] == id) return i;
    if (!assign) return -1;
    for (int i = 1; i < kMaxTouches; ++i)
        if (!sdlFingerUsed_[i]) {
            sdlFingerUsed_[i] = true;
            sdlFingers_[i] = id;
            return i;
        }
    return -1;
}

void SdlInput::key(SDL_Scancode code, bool down) {
    const std::optional<Key> k = keyOf(code);
    if (!k) return;
    auto set = [&](Key which) {
        // Only the change from up to down counts as a press. It stays in pressed_ until read(), so
        // a key tapped and released between two reads is still seen.
        if (down && !held_[std::size_t(which)]) pressed_[std::size_t(which)] = true;
        held_[std::size_t(which)] = down;
    };
    set(*k);
    if (*k == Key::Backspace) set(Key::Escape);  // the back key
}

void SdlInput::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            // SDL also sends mouse events made from touches. They are skipped here because the
            // finger events already report the same touch.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            mouse_ = fromWindow(e.button.x, e.button.y);
            press(kMouseFinger, mouse_);
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            // Updated with or without a button held, so the frame's mouse position follows
            // hovering too.
            mouse_ = fromWindow(e.motion.x, e.motion.y);
            move(kMouseFinger, mouse_);
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            mouse_ = fromWindow(e.button.x, e.button.y);
            lift(kMouseFinger, mouse_);
            break;
        case SDL_FINGERDOWN:
            if (const int f = fingerFor(e.tfinger.fingerId, true); f > 0)
                press(f, fromNormalised(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_FINGERMOTION:
            if (const int f = fingerFor(e.tfinger.fingerId, false); f > 0)
                move(f, fromNormalised(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_FINGERUP:
            if (const int f = fingerFor(e.tfinger.fingerId, false); f > 0) {
                lift(f, fromNormalised(e.tfinger.x, e.tfinger.y));
                // Frees the id for the next finger. The contact itself remains listed as Lifted
                // until read().
                sdlFingerUsed_[f] = false;
            }
            break;
        case SDL_KEYDOWN:
            // releaseAll() clears held_, so without this test the repeats of a key still down
            // would be taken for new presses.
            if (!e.key.repeat) key(e.key.keysym.scancode, true);
            break;
        case SDL_KEYUP:
            key(e.key.keysym.scancode, false);
            break;
        case SDL_CONTROLLERAXISMOTION:
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) stickX_ = stickValue(e.caxis.value);
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) stickY_ = stickValue(e.caxis.value);
            break;
        default:
            break;
    }
}

// Contacts still touching become Canceled rather than Lifted, so the reader can tell an
// interruption from a real release. Presses not yet read are kept. With their ids freed, fingers
// still on the screen are ignored until they come down again.
void SdlInput::releaseAll() {
    for (int i = 0; i < contactCount_; ++i)
        if (contacts_[i].state == ContactState::Touching) contacts_[i].state = ContactState::Canceled;
    sdlFingerUsed_.fill(false);
    held_.reset();
    stickX_ = stickY_ = 0;
}

TiltWish SdlInput::tiltWish() const {
    auto held = [&](Key k) { return held_[std::size_t(k)] ? 1.0f : 0.0f; };
    TiltWish wish;
    // Taking the larger of two keys makes Right and D together count once, and opposite directions
    // cancel. Adding the stick can exceed 1, as with D and a half-pushed stick (1.5);
    // tiltReading() clamps that.
    wish.right = std::max(held(Key::Right), held(Key::D)) - std::max(held(Key::Left), held(Key::A)) + stickX_;
    // Arcade controls: up climbs. The stick's y grows downwards, so pushing it up climbs too.
    wish.noseUp = std::max(held(Key::Up), held(Key::W)) - std::max(held(Key::Down), held(Key::S)) - stickY_;
    return wish;
}

void SdlInput::read(RawInput& frame) {
    frame.contactCount = contactCount_;
    std::copy(contacts_.begin(), contacts_.begin() + contactCount_, frame.contacts.begin());
    frame.keysHeld = held_;
    frame.keysPressed = pressed_;
    frame.acceleration = tiltReading(tiltWish());
    frame.mousePosition = mouse_;
    pressed_.reset();
    // Lifted and cancelled fingers are reported once, then forgotten.
    int kept = 0;
    // Compacts in place, keeping the order. `kept` never passes i, so no entry is overwritten
    // before it has been looked at.
    for (int i = 0; i < contactCount_; ++i)
        if (contacts_[i].state == ContactState::Touching) contacts_[kept++] = contacts_[i];
    contactCount_ = kept;
}

}  // namespace sky
