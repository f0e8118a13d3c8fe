/*
 * Advances the joined clip players once per frame, in joining order, by the frame's delta time.
 * Slots must keep their positions while a step walks the list, so leaving during a step only
 * empties the slot, and the empty ones are squeezed out afterwards.
 */
#include "engine/anim/AnimationService.h"

#include <algorithm>

#include "engine/anim/ClipPlayer.h"
#include "engine/core/Time.h"

namespace sky {

AnimationService::AnimationService() {
    players_.reserve(256);
}

AnimationService& AnimationService::instance() {
    static AnimationService service;
    return service;
}

void AnimationService::afterCalls() {
    const float dt = Time::deltaTime();
    stepping_ = true;
    // Players that join during the step (a clip showing an object) start with the next frame.
    const std::size_t count = players_.size();
    // Indexing is needed because add() may push_back during advance(), which can reallocate the
    // vector and invalidate iterators.
    for (std::size_t i = 0; i < count; ++i) {
        ClipPlayer* player = players_[i].get();
        if (!player) {
            holes_ = true;  // destroyed without leaving (the whole runtime was cleared)
            continue;
        }
        if (player->isActiveAndEnabled() && !player->destroyRequested()) player->advance(dt);
    }
    stepping_ = false;
    if (holes_) {
        std::erase_if(players_, [](const Ref<ClipPlayer>& p) { return !p; });
        holes_ = false;
    }
}

void AnimationService::add(ClipPlayer& player) {
    const Ref<ClipPlayer> ref(&player);
    // A second entry for the same player would advance it twice per frame.
    if (std::find(players_.begin(), players_.end(), ref) == players_.end()) players_.push_back(ref);
}

void AnimationService::remove(ClipPlayer& player) {
    const Ref<ClipPlayer> ref(&player);
    auto it = std::find(players_.begin(), players_.end(), ref);
    if (it == players_.end()) return;
    // Erasing now would shift later players down, so the running loop would skip one and index
    // past the end.
    if (stepping_) {
        it->reset();
        holes_ = true;
    } else {
        players_.erase(it);
    }
}

void AnimationService::clear() {
    players_.clear();
    holes_ = false;
}

std::size_t AnimationService::playerCount() const {
    return std::size_t(
        std::count_if(players_.begin(), players_.end(), [](const Ref<ClipPlayer>& p) { return bool(p); }));
}

}  // namespace sky
