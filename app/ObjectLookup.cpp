/*
 * Resolves a path or bare name to exactly one live object. findObject gathers every match over the
 * runtime's objects, using collect to descend for a path with slashes, and decides only at the
 * end: one match is returned, none or several give an error. No match is preferred by order.
 */
#include "app/ObjectLookup.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace sky {
namespace {

bool live(const GameObject& o) {
    return !o.destroyRequested();
}

// Every object under `from` that the remaining path names, each level matched by every child of
// that name, so a path through two same-named parents is seen as ambiguous.
void collect(GameObject& from, std::string_view rest, std::vector<GameObject*>& out) {
    // The whole path is used up, so `from` itself is what it names.
    if (rest.empty()) {
        out.push_back(&from);
        return;
    }
    const auto slash = rest.find('/');
    const std::string_view name = rest.substr(0, slash);
    const std::string_view after =
        slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    // An object being destroyed is skipped along with everything below it, since the descent stops
    // there.
    for (Transform* child : from.transform().children()) {
        GameObject& c = child->gameObject();
        if (live(c) && c.name() == name) collect(c, after, out);
    }
}

std::string listOf(const std::vector<GameObject*>& found) {
    std::string text;
    // Shows at most four paths, to keep the message short when a name is common.
    for (std::size_t i = 0; i < found.size() && i < 4; ++i) text += (i ? ", " : "") + found[i]->path();
    if (found.size() > 4) text += ", ...";
    return text;
}

}  // namespace

ObjectLookup findObject(std::string_view path) {
    std::vector<GameObject*> found;
    const bool bare = path.find('/') == std::string_view::npos;
    const auto slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    // Without a slash, `slash + 1` would wrap to 0 and `rest` would be the whole path, hence the
    // test for `bare`.
    const std::string_view rest = bare ? std::string_view() : path.substr(slash + 1);
    // Refuses "", "/A" and "A/", which have an empty first or last name.
    if (path.empty() || (!bare && (rootName.empty() || rest.empty() || path.ends_with('/'))))
        return {nullptr, "\"" + std::string(path) + "\" is not an object path"};

    for (const auto& owned : Runtime::objects()) {
        GameObject& o = *owned;
        if (!live(o)) continue;
        // A bare name may match at any depth, while a path starts only at objects without a
        // parent: "Button" can find HUD/Panel/Button, but "Panel/Button" can't.
        if (bare) {
            if (o.name() == path) found.push_back(&o);
        } else if (!o.transform().parent() && o.name() == rootName) {
            collect(o, rest, found);
        }
    }
    if (found.size() == 1) return {found.front(), {}};
    if (found.empty()) return {nullptr, "no object \"" + std::string(path) + "\""};
    return {nullptr, "\"" + std::string(path) + "\" names " + std::to_string(found.size()) +
                         " objects: " + listOf(found) + "; give the full path"};
}

}  // namespace sky
