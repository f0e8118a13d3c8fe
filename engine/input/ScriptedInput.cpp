/*
 * Acts as an input device driven by calls: they change stored fingers, keys, tilt and mouse, and
 * read copies that state into the frame. Lasting state stays until changed, while one-time events
 * are dropped once read has copied them. The first contactCount_ entries of contacts_ are the live
 * ones, in the order they were added.
 */
#include "engine/input/ScriptedInput.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace sky {

void ScriptedInput::press(int fingerId, glm::vec2 position) {
    // A finger released since the last read still has its entry. Pressing it again turns that
    // entry back to Touching, so the next read shows one unbroken contact.
    if (FingerContact* contact = find(fingerId)) {
        if (contact->state == ContactState::Touching)
            Log::error(fmt::format("INPUT: finger {} pressed while already down; taken as a move", fingerId));
        contact->position = position;
        contact->state = ContactState::Touching;
        return;
    }
    // Fingers lifted or cancelled since the last read still occupy entries here; read frees them.
    if (contactCount_ == kMaxTouches) {
        Log::error(
            fmt::format("INPUT: finger {} ignored, {} fingers are down already", fingerId, kMaxTouches));
        return;
    }
    contacts_[std::size_t(contactCount_++)] = {fingerId, position, ContactState::Touching};
}

void ScriptedInput::move(int fingerId, glm::vec2 position) {
    if (FingerContact* contact = findTouching(fingerId, "move")) contact->position = position;
}

void ScriptedInput::release(int fingerId) {
    // The entry is only marked, not removed, so the next read can report the lift at the finger's
    // last position.
    if (FingerContact* contact = findTouching(fingerId, "release")) contact->state = ContactState::Lifted;
}

void ScriptedInput::cancel(int fingerId) {
    if (FingerContact* contact = findTouching(fingerId, "cancel")) contact->state = ContactState::Canceled;
}

bool ScriptedInput::isDown(int fingerId) const {
    int index = indexOf(fingerId);
    return index >= 0 && contacts_[std::size_t(index)].state == ContactState::Touching;
}

void ScriptedInput::touchNextFrame(std::span<const Touch> touches) {
    if (touches.size() > std::size_t(kMaxTouches))
        Log::error(fmt::format("INPUT: {} touches given for one frame, only the first {} are kept",
                               touches.size(), kMaxTouches));
    // A second call before the next read replaces the first. An empty span still sets the flag and
    // so forces a frame without touches.
    nextTouchCount_ = int(std::min(touches.size(), std::size_t(kMaxTouches)));
    std::copy_n(touches.begin(), nextTouchCount_, nextTouches_.begin());
    touchesGiven_ = true;
}

void ScriptedInput::pressKeyForOneFrame(Key key) {
    // Not marked as held, so Input sees the key for a single frame and reports it going up in the
    // next.
    pressed_.set(std::size_t(key));
}

void ScriptedInput::holdKey(Key key) {
    held_.set(std::size_t(key));
    // Also marked as pressed, so a key held and released before the next read still shows for one
    // frame; releaseKey leaves this mark alone.
    pressed_.set(std::size_t(key));
}

void ScriptedInput::releaseKey(Key key) {
    held_.reset(std::size_t(key));
}

void ScriptedInput::setTilt(glm::vec3 acceleration) {
    tilt_ = acceleration;
}
void ScriptedInput::setMousePosition(glm::vec2 position) {
    mouse_ = position;
}

void ScriptedInput::read(RawInput& frame) {
    // Everything is copied before the clean-up below, or lifts and one-frame keys would never
    // reach Input.
    frame.contacts = contacts_;
    frame.contactCount = contactCount_;
    frame.touchesGiven = touchesGiven_;
    frame.givenTouches = nextTouches_;
    frame.givenTouchCount = nextTouchCount_;
    frame.keysHeld = held_;
    frame.keysPressed = pressed_;
    frame.acceleration = tilt_;
    frame.mousePosition = mouse_;

    // Lifts, cancels, one-frame keys and given touches are reported once.
    auto stillDown = std::remove_if(contacts_.begin(), contacts_.begin() + contactCount_,
                                    [](const FingerContact& c) { return c.state != ContactState::Touching; });
    // remove_if keeps the order: with 1 touching, 2 lifted and 3 touching, finger 3 moves to index
    // 1 and the count becomes 2. Entries beyond the count are leftovers that indexOf does not look
    // at.
    contactCount_ = int(stillDown - contacts_.begin());
    pressed_.reset();
    touchesGiven_ = false;
    nextTouchCount_ = 0;
}

int ScriptedInput::indexOf(int fingerId) const {
    for (int i = 0; i < contactCount_; ++i)
        if (contacts_[std::size_t(i)].fingerId == fingerId) return i;
    return -1;
}

FingerContact* ScriptedInput::find(int fingerId) {
    int index = indexOf(fingerId);
    // Points into contacts_, so it is good only until read shifts the entries.
    return index < 0 ? nullptr : &contacts_[std::size_t(index)];
}

FingerContact* ScriptedInput::findTouching(int fingerId, const char* action) {
    FingerContact* contact = find(fingerId);
    // An entry already lifted or cancelled is refused like an unknown finger, so its first ending
    // stands.
    if (contact && contact->state == ContactState::Touching) return contact;
    Log::error(fmt::format("INPUT: {} of finger {} ignored, it is not down", action, fingerId));
    return nullptr;
}

}  // namespace sky
