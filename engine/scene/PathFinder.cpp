/*
 * Walks slash-separated names from a set of root objects down through their transform children,
 * insisting on exactly one match at each step. The constructor indexes the roots by name with a
 * count; find() settles the first name from that index and passes the rest to findBelow(), which
 * scans children. A refusal is a null result with the reason in `why`.
 */
#include "engine/scene/PathFinder.h"

#include "engine/core/GameObject.h"

namespace sky {
namespace {

// "A/B/C" gives "A" with rest "B/C". Both "A" and "A/" leave rest empty, so callers look for the
// slash themselves to tell the end of a path from a trailing slash.
std::string_view firstPart(std::string_view path, std::string_view& rest) {
    const auto slash = path.find('/');
    rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    return path.substr(0, slash);
}

std::string inQuotes(std::string_view s) {
    return "\"" + std::string(s) + "\"";
}

}  // namespace

PathFinder::PathFinder(const std::vector<GameObject*>& roots) {
    roots_.reserve(roots.size());
    // The names live in the objects, which outlive the finder.
    for (GameObject* root : roots) {
        Entry& e = roots_[root->name()];
        // Duplicates are counted rather than refused here, so a shared name matters only when a
        // path uses it.
        if (!e.first) e.first = root;
        ++e.count;
    }
}

GameObject* PathFinder::find(std::string_view path, std::string& why) const {
    std::string_view rest;
    const std::string_view name = firstPart(path, rest);
    if (name.empty()) {
        why = "an empty name in the path";
        return nullptr;
    }
    const auto it = roots_.find(name);
    if (it == roots_.end()) {
        why = "no object " + inQuotes(name) + " at the top of the file";
        return nullptr;
    }
    if (it->second.count > 1) {
        why = std::to_string(it->second.count) + " objects are named " + inQuotes(name) +
              " at the top of the file; the path is ambiguous";
        return nullptr;
    }
    // "Root/" holds a slash, so it goes on to findBelow, which refuses the empty name after it.
    if (path.find('/') == std::string_view::npos) return it->second.first;
    return findBelow(*it->second.first, rest, why);
}

GameObject* PathFinder::findBelow(GameObject& from, std::string_view path, std::string& why) {
    GameObject* at = &from;
    std::string walked = from.name();
    while (true) {
        std::string_view rest;
        const std::string_view name = firstPart(path, rest);
        if (name.empty()) {
            why = "an empty name in the path";
            return nullptr;
        }
        GameObject* next = nullptr;
        int count = 0;
        // The scan goes on past a second match so that the message can give the full count.
        for (Transform* child : at->transform().children())
            if (child->gameObject().name() == name && ++count == 1) next = &child->gameObject();
        if (count == 0) {
            why = inQuotes(walked) + " has no child " + inQuotes(name);
            return nullptr;
        }
        if (count > 1) {
            why = inQuotes(walked) + " has " + std::to_string(count) + " children named " + inQuotes(name) +
                  "; the path is ambiguous";
            return nullptr;
        }
        at = next;
        walked += "/" + std::string(name);
        if (path.find('/') == std::string_view::npos) return at;
        path = rest;
    }
}

}  // namespace sky
