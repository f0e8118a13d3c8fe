/*
 * Turns the contacts of each read into touches with a phase, movement and tap count. An update
 * first carries on the fingers already listed, matched to contacts by id, then starts new ones
 * from the contacts left over. touches_ and fingers_ run in parallel, so one index means the same
 * finger in both. A finished tap is kept in lastTap_, which the next finger to go down reads for
 * its count.
 */
#include "engine/input/TouchTracker.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace sky {

void TouchTracker::update(const RawInput& frame, float now) {
    const int contactCount = std::clamp(frame.contactCount, 0, kMaxTouches);
    std::array<bool, kMaxTouches> claimed{};

    // Fingers that ended or were cancelled showed that for one frame; the rest carry on, in their order.
    int kept = 0;
    // Compacts in place: kept never passes i, so no unread entry is overwritten. A finger that
    // showed Ended and is down again under the same id is dropped here and begins anew below.
    for (int i = 0; i < count_; ++i) {
        if (touches_[i].phase == TouchPhase::Ended || touches_[i].phase == TouchPhase::Canceled) continue;
        touches_[kept] = touches_[i];
        fingers_[kept] = fingers_[i];
        const FingerContact* contact = nullptr;
        for (int c = 0; c < contactCount && !contact; ++c) {
            if (claimed[c] || frame.contacts[c].fingerId != touches_[kept].fingerId) continue;
            claimed[c] = true;
            contact = &frame.contacts[c];
        }
        continueFinger(kept, contact, now);
        ++kept;
    }
    count_ = kept;

    for (int c = 0; c < contactCount && count_ < kMaxTouches; ++c) {
        const FingerContact& contact = frame.contacts[c];
        if (claimed[c] || contact.state == ContactState::Canceled) continue;
        bool listed = std::any_of(touches_.begin(), touches_.begin() + count_,
                                  [&](const Touch& t) { return t.fingerId == contact.fingerId; });
        // A contact that is already Lifted begins too, so a touch shorter than one read shows
        // Began now and Ended at the next update.
        if (!listed) beginFinger(contact, now);
    }
}

void TouchTracker::continueFinger(int index, const FingerContact* contact, float now) {
    Touch& touch = touches_[index];
    if (!contact) {
        // No longer reported, or touched and lifted between two reads: it ends where it was last seen.
        touch.deltaPosition = glm::vec2(0.0f);
        touch.phase = TouchPhase::Ended;
    } else {
        touch.deltaPosition = contact->position - touch.position;
        touch.position = contact->position;
        switch (contact->state) {
            case ContactState::Canceled:
                touch.phase = TouchPhase::Canceled;
                break;
            case ContactState::Lifted:
                touch.phase = TouchPhase::Ended;
                break;
            case ContactState::Touching:
                touch.phase =
                    touch.deltaPosition == glm::vec2(0.0f) ? TouchPhase::Stationary : TouchPhase::Moved;
                break;
        }
    }
    if (touch.phase != TouchPhase::Ended) return;

    const Finger& finger = fingers_[index];
    bool wasTap =
        now - finger.beganAt <= kTapSeconds && glm::distance(touch.position, finger.beganWhere) <= kTapRadius;
    // Down at 1.0 s and up at 1.2 s near the same spot is a tap; a press close by at 1.4 s then
    // counts 2. A longer hold or a drag clears the series.
    lastTap_ = wasTap ? LastTap{true, touch.position, now, touch.tapCount} : LastTap{};
}

void TouchTracker::beginFinger(const FingerContact& contact, float now) {
    Touch& touch = touches_[count_];
    touch.fingerId = contact.fingerId;
    touch.position = contact.position;
    touch.deltaPosition = glm::vec2(0.0f);
    touch.phase = TouchPhase::Began;
    touch.tapCount = tapCountFor(contact.position, now);
    fingers_[count_] = Finger{now, contact.position};
    ++count_;
}

int TouchTracker::tapCountFor(glm::vec2 where, float now) const {
    bool continues = lastTap_.valid && now - lastTap_.endedAt <= kTapSeconds &&
                     glm::distance(where, lastTap_.where) <= kTapRadius;
    return continues ? lastTap_.count + 1 : 1;
}

void TouchTracker::clear() {
    count_ = 0;
    lastTap_ = LastTap{};
}

}  // namespace sky
