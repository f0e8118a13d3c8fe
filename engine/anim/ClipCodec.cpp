/*
 * Converts animation clips to and from JSON. Decoding descends from clip to track to key: a track
 * first resolves its property name, which settles how many floats a key carries or leaves that to
 * the first key, and its keys are then flattened into one array of times and one of values. Errors
 * come back as text, empty on success, and gain a label at each level. A clip is moved to the
 * output only after its last check, so a failure leaves the output unchanged.
 */
#include "engine/anim/ClipCodec.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationProperties.h"
#include "engine/anim/KeyCheck.h"

namespace sky {
namespace {

bool readSeconds(const Json& j, float& out) {
    if (!j.is_number()) return false;
    const double d = j.get<double>();
    // The checks run on the double before it is narrowed, and out is written only when they pass.
    if (!std::isfinite(d) || d < 0 || d > 1e6) return false;
    out = float(d);
    return true;
}

std::string formatSeconds(float s) {
    // to_string prints six decimals, so 1.5 arrives as "1.500000" and is trimmed to "1.5". The dot
    // stops the trimming: 10 becomes "10." and then "10", keeping its own zero.
    std::string text = std::to_string(s);
    while (text.size() > 1 && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text + " s";
}

struct BuiltInProperty {
    const char* name;
    TrackProperty property;
    int valueCount;
};

// These names have to agree with AnimationProperties::isBuiltIn(). This table is searched first,
// so a setter registered under one of its names would never be reached.
constexpr BuiltInProperty kBuiltIns[] = {{"localPosition", TrackProperty::LocalPosition, 3},
                                         {"localEuler", TrackProperty::LocalEuler, 3},
                                         {"localRotation", TrackProperty::LocalRotation, 3},
                                         {"localScale", TrackProperty::LocalScale, 3},
                                         {"active", TrackProperty::Active, 1}};

// Sets what the track drives from its property name; an error text when the name is unknown.
std::string resolveProperty(const std::string& name, AnimationTrack& track) {
    track.propertyName = name;
    track.genericId = -1;
    for (const BuiltInProperty& b : kBuiltIns)
        if (name == b.name) {
            track.property = b.property;
            track.valueCount = b.valueCount;
            return {};
        }
    const int id = AnimationProperties::find(name);
    if (id < 0) {
        std::string known;
        for (const BuiltInProperty& b : kBuiltIns) known += (known.empty() ? "" : ", ") + std::string(b.name);
        const std::string registered = AnimationProperties::registeredNames();
        return "unknown property \"" + name + "\" (known: " + known +
               (registered.empty() ? "" : ", " + registered) + ")";
    }
    track.property = TrackProperty::Generic;
    track.genericId = id;
    // A setter registered with 0 leaves the count open here, and the first key then settles it.
    track.valueCount = AnimationProperties::valueCount(id);
    return {};
}

// One key value into `out`; `count` is what the track wants (0: not known yet, set from this key).
std::string readKeyValue(const Json& j, const AnimationTrack& track, int& count, float* out) {
    int n = 0;
    if (j.is_boolean() || j.is_number()) {
        if (track.property != TrackProperty::Active && j.is_boolean())
            return "true/false only suits the active flag";
        out[0] = j.is_boolean() ? (j.get<bool>() ? 1.0f : 0.0f) : j.get<float>();
        n = 1;
    } else if (j.is_array() && track.property != TrackProperty::Active) {
        // The size is checked before the loop writes, because out has room for just
        // kMaxTrackValues floats.
        if (j.empty() || j.size() > std::size_t(kMaxTrackValues))
            return "expected 1 to " + std::to_string(kMaxTrackValues) + " numbers";
        for (const Json& v : j) {
            if (!v.is_number()) return "expected a list of numbers";
            out[n++] = v.get<float>();
        }
    } else {
        return track.property == TrackProperty::Active ? "expected true or false"
                                                       : "expected a number or a list of numbers";
    }
    // Checked after narrowing to float, so a number such as 1e300, finite as a double, is refused
    // too.
    for (int i = 0; i < n; ++i)
        if (!std::isfinite(out[i])) return "not a finite number";
    // count lives in the caller and carries over between keys. If it starts at 0, a first value of
    // [1, 2] sets it to 2, and a later [3] fails with "expected 2 numbers, got 1".
    if (count == 0) count = n;
    if (n != count)
        return "expected " + std::to_string(count) + (count == 1 ? " number" : " numbers") + ", got " +
               std::to_string(n);
    return {};
}

std::string decodeKeys(const Json& keys, AnimationTrack& track) {
    // Refusing an empty list guarantees at least one time per decoded track, which the clip
    // decoder relies on when it calls times.back().
    if (!keys.is_array() || keys.empty()) return "\"keys\" must be a list of one or more [time, value] pairs";
    track.times.clear();
    track.values.clear();
    int count = track.valueCount;
    float value[kMaxTrackValues];
    for (std::size_t k = 0; k < keys.size(); ++k) {
        const std::string where = "key " + std::to_string(k) + ": ";
        const Json& key = keys[k];
        if (!key.is_array() || key.size() != 2) return where + "expected [time, value]";
        float time = 0;
        if (!readSeconds(key[0], time)) return where + "the time must be a number of seconds, 0 or more";
        // Only an earlier time is refused; two keys at the same time pass and keep their order in
        // the list.
        if (!track.times.empty() && time < track.times.back())
            return where + "at " + formatSeconds(time) + " comes before key " + std::to_string(k - 1) +
                   " at " + formatSeconds(track.times.back()) + "; keys must be in time order";
        if (auto err = readKeyValue(key[1], track, count, value); !err.empty()) return where + err;
        track.times.push_back(time);
        // Values lie end to end with no gaps: at 3 floats per key, key 2 takes values 6 to 8.
        track.values.insert(track.values.end(), value, value + count);
    }
    // Stored back because the count may have come from the first key; encoding and posing need it
    // as the stride.
    track.valueCount = count;
    return {};
}

std::string decodeTrack(const Json& j, std::size_t index, AnimationTrack& track) {
    std::string label = "track " + std::to_string(index);
    if (!j.is_object()) return label + ": expected {\"path\": …, \"property\": …, \"keys\": […]}";
    if (j.contains("path")) {
        if (!j["path"].is_string()) return label + ": \"path\" must be a text";
        track.path = j["path"].get<std::string>();
    }
    label += " (\"" + track.path + "\"";
    // The property is added to the label before it is checked, so that later errors can name it
    // even when it is unknown.
    if (j.contains("property") && j["property"].is_string()) label += " " + j["property"].get<std::string>();
    label += ")";
    // Runs before the checks for missing keys, so a misspelt "property" is reported as an unknown
    // key and not as a missing one.
    if (auto err = unknownKey(j, {"path", "property", "keys"}); !err.empty()) return label + ": " + err;
    if (!j.contains("property") || !j["property"].is_string()) return label + ": needs a \"property\" (text)";
    // Has to come before decodeKeys(), which reads the property and value count set here.
    if (auto err = resolveProperty(j["property"].get<std::string>(), track); !err.empty())
        return label + ": " + err;
    if (!j.contains("keys")) return label + ": needs \"keys\"";
    if (auto err = decodeKeys(j["keys"], track); !err.empty()) return label + ": " + err;
    return {};
}

Json encodeKeyValue(const AnimationTrack& track, std::size_t key) {
    const float* v = &track.values[key * std::size_t(track.valueCount)];
    // Comes before the single-number case, which would otherwise write the flag as a number
    // instead of true or false.
    if (track.property == TrackProperty::Active) return v[0] > 0.5f;
    // A single value is written bare, so a key read as [0.5] is written back as 0.5; the decoder
    // accepts both.
    if (track.valueCount == 1) return v[0];
    Json list = Json::array();
    for (int i = 0; i < track.valueCount; ++i) list.push_back(v[i]);
    return list;
}

}  // namespace

std::string decodeValue(const Json& j, WrapMode& out, DecodeContext&) {
    constexpr WrapMode modes[] = {WrapMode::Once, WrapMode::Loop, WrapMode::PingPong, WrapMode::ClampForever};
    if (j.is_string())
        for (WrapMode m : modes)
            if (j.get<std::string>() == wrapModeName(m)) {
                out = m;
                return {};
            }
    return "expected a wrap mode: Once, Loop, PingPong or ClampForever";
}

Json encodeValue(WrapMode mode) {
    return wrapModeName(mode);
}

std::string decodeValue(const Json& j, AnimationClip& out, DecodeContext& ctx) {
    if (!j.is_object()) return "expected a clip {\"name\": …, \"length\": …, \"tracks\": […]}";
    if (!j.contains("name") || !j["name"].is_string() || j["name"].get<std::string>().empty())
        return "a clip needs a \"name\" (text)";
    AnimationClip clip;
    clip.name = j["name"].get<std::string>();
    const std::string label = "clip \"" + clip.name + "\"";
    if (auto err = unknownKey(j, {"name", "length", "wrap", "tracks"}); !err.empty())
        return label + ": " + err;
    // Remembered separately because a given length of 0 is a real value and must not be replaced
    // by the last key's time.
    const bool lengthGiven = j.contains("length");
    if (lengthGiven && !readSeconds(j["length"], clip.length))
        return label + ": \"length\" must be a number of seconds, 0 or more";
    if (j.contains("wrap"))
        if (auto err = decodeValue(j["wrap"], clip.wrap, ctx); !err.empty()) return label + ": " + err;
    if (j.contains("tracks")) {
        const Json& tracks = j["tracks"];
        if (!tracks.is_array()) return label + ": \"tracks\" must be a list";
        clip.tracks.resize(tracks.size());
        for (std::size_t i = 0; i < tracks.size(); ++i)
            if (auto err = decodeTrack(tracks[i], i, clip.tracks[i]); !err.empty()) return label + " " + err;
    }
    float lastKey = 0;
    // Keys are in time order, so the last one is the latest of its track.
    for (const AnimationTrack& t : clip.tracks) lastKey = std::max(lastKey, t.times.back());
    // Tracks ending at 0.5 s and 2 s give a length of 2 s; a clip without tracks gets 0.
    if (!lengthGiven) clip.length = lastKey;
    // Matters for a given length: with length 1, a key at 1.5 s is refused. The small tolerance
    // lets through a key that lies past the end by rounding alone.
    for (std::size_t i = 0; i < clip.tracks.size(); ++i)
        if (clip.tracks[i].times.back() > clip.length + 1e-6f)
            return label + " track " + std::to_string(i) + " (\"" + clip.tracks[i].path + "\" " +
                   clip.tracks[i].propertyName + "): key at " + formatSeconds(clip.tracks[i].times.back()) +
                   " is past the clip's length of " + formatSeconds(clip.length);
    out = std::move(clip);
    return {};
}

Json encodeValue(const AnimationClip& clip) {
    Json tracks = Json::array();
    for (const AnimationTrack& t : clip.tracks) {
        Json keys = Json::array();
        for (std::size_t k = 0; k < t.times.size(); ++k)
            keys.push_back(Json::array({t.times[k], encodeKeyValue(t, k)}));
        // The property is written by name, since a registered id depends on the order of
        // registration.
        tracks.push_back({{"path", t.path}, {"property", t.propertyName}, {"keys", std::move(keys)}});
    }
    // The length is written even if it equals the last key's time, so any still stretch after that
    // key survives reading back.
    return {{"name", clip.name},
            {"length", clip.length},
            {"wrap", wrapModeName(clip.wrap)},
            {"tracks", std::move(tracks)}};
}

std::string decodeValue(const Json& j, std::vector<AnimationClip>& out, DecodeContext& ctx) {
    if (!j.is_array()) return "expected a list of clips";
    std::vector<AnimationClip> clips(j.size());
    for (std::size_t i = 0; i < j.size(); ++i) {
        if (auto err = decodeValue(j[i], clips[i], ctx); !err.empty())
            return "item " + std::to_string(i) + ": " + err;
        // Each clip is compared with those before it, so the message can name the earlier item
        // that already holds the name.
        for (std::size_t k = 0; k < i; ++k)
            if (clips[k].name == clips[i].name)
                return "item " + std::to_string(i) + ": clip \"" + clips[i].name + "\" is already item " +
                       std::to_string(k) + "; clips are played by name, so names must differ";
    }
    out = std::move(clips);
    return {};
}

std::string parseClip(const Json& j, AnimationClip& out) {
    DecodeContext ctx;
    return decodeValue(j, out, ctx);
}

}  // namespace sky
