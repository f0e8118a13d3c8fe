/*
 * Keeps one program-wide list that maps property names to setter functions and the number of
 * floats each expects. A name is looked up once with find(), and the position it returns is the id
 * that valueCount() and apply() index with, so applying a sampled value compares no strings.
 * Registration has to come before the lookup, because an id exists only once its entry does.
 */
#include "engine/anim/AnimationProperties.h"

#include <cassert>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Log.h"

namespace sky {
namespace {

struct Entry {
    std::string name;
    AnimationProperties::Setter setter;
    int valueCount = 0;
};

// Ids index this list, so entries are never removed.
std::vector<Entry>& entries() {
    static std::vector<Entry> list;
    return list;
}

}  // namespace

bool AnimationProperties::isBuiltIn(std::string_view name) {
    return name == "localPosition" || name == "localEuler" || name == "localRotation" ||
           name == "localScale" || name == "active";
}

bool AnimationProperties::registerSetter(std::string name, Setter setter, int valueCount) {
    if (name.empty() || isBuiltIn(name)) {
        Log::error("ANIM: \"" + name + "\" cannot be registered as an animated property: " +
                   (name.empty() ? "the name is empty" : "it is built in"));
        return false;
    }
    if (!setter || valueCount < 0 || valueCount > kMaxTrackValues) {
        Log::error("ANIM: animated property \"" + name + "\" needs a setter and 0 to " +
                   std::to_string(kMaxTrackValues) + " values per key");
        return false;
    }
    // Overwriting in place keeps the id: a track that resolved to id 2 earlier still reaches entry
    // 2, now with the new setter.
    if (const int id = find(name); id >= 0) {
        entries()[std::size_t(id)] = {std::move(name), std::move(setter), valueCount};
        return true;
    }
    entries().push_back({std::move(name), std::move(setter), valueCount});
    return true;
}

int AnimationProperties::find(std::string_view name) {
    const auto& list = entries();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].name == name) return int(i);
    return -1;
}

int AnimationProperties::valueCount(int id) {
    // The id must be one that find() returned as 0 or more; its −1 would turn into a huge index.
    assert(id >= 0 && std::size_t(id) < entries().size());
    return entries()[std::size_t(id)].valueCount;
}

void AnimationProperties::apply(int id, GameObject& target, const float* values, int count) {
    assert(id >= 0 && std::size_t(id) < entries().size());
    entries()[std::size_t(id)].setter(target, values, count);
}

std::string AnimationProperties::registeredNames() {
    std::string names;
    // names is still empty at the first entry, so the separator goes between names and not in
    // front.
    for (const Entry& e : entries()) names += (names.empty() ? "" : ", ") + e.name;
    return names;
}

}  // namespace sky
