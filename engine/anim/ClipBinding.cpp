/*
 * Writes a clip's pose at a given time to an object tree. The first pose() resolves each track's
 * path to a handle, and later calls go from track index straight to that handle. Because the two
 * lists match by index, a change to the clip's tracks calls for reset() before the next pose().
 */
#include "engine/anim/ClipBinding.h"

#include <cassert>

#include "engine/anim/AnimationProperties.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace sky {

void ClipBinding::bind(const AnimationClip& clip, GameObject& root) {
    targets_.assign(clip.tracks.size(), Ref<GameObject>());
    for (std::size_t i = 0; i < clip.tracks.size(); ++i) {
        const AnimationTrack& track = clip.tracks[i];
        if (track.path.empty()) {
            targets_[i] = &root;
        } else if (Transform* found = root.transform().find(track.path)) {
            targets_[i] = &found->gameObject();
        } else {
            Log::error("ANIM: " + root.path() + ": clip \"" + clip.name + "\" track " + std::to_string(i) +
                       " (\"" + track.path + "\" " + track.propertyName + "): no object \"" + track.path +
                       "\" under it; the track is skipped");
        }
    }
    // Set even when some paths found nothing, so a missing object is logged once per binding and
    // not in each frame.
    bound_ = true;
}

void ClipBinding::pose(const AnimationClip& clip, GameObject& root, float time) {
    if (!bound_) bind(clip, root);
    assert(targets_.size() == clip.tracks.size() && "the clip changed under its binding");
    // Decoded tracks carry at most kMaxTrackValues floats per key, so one buffer serves them all.
    float v[kMaxTrackValues];
    for (std::size_t i = 0; i < clip.tracks.size(); ++i) {
        GameObject* target = targets_[i].get();
        if (!target) continue;
        const AnimationTrack& track = clip.tracks[i];
        Transform& t = target->transform();
        switch (track.property) {
            case TrackProperty::LocalPosition:
                track.sample(time, v);
                t.setLocalPosition({v[0], v[1], v[2]});
                break;
            case TrackProperty::LocalEuler:
                track.sample(time, v);
                t.setLocalEulerAngles({v[0], v[1], v[2]});
                break;
            case TrackProperty::LocalRotation:
                // The keys hold three floats like those of localEuler, but sampleRotation()
                // returns a finished rotation, so v is not used.
                t.setLocalRotation(track.sampleRotation(time));
                break;
            case TrackProperty::LocalScale:
                track.sample(time, v);
                t.setLocalScale({v[0], v[1], v[2]});
                break;
            case TrackProperty::Active:
                track.sample(time, v);
                // The flag is sampled as a float; exactly 0.5 counts as inactive, the same
                // threshold the encoder uses.
                target->setActive(v[0] > 0.5f);
                break;
            case TrackProperty::Generic:
                track.sample(time, v);
                AnimationProperties::apply(track.genericId, *target, v, track.valueCount);
                break;
        }
    }
}

}  // namespace sky
