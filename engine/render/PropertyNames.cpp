/*
 * Interns names in one table shared by the whole process: a deque owns the strings, a name's
 * position there is its id, and a hash map leads from the text back to that id. Entries are not
 * removed, so ids stay valid.
 */
#include "engine/render/PropertyNames.h"

#include <cassert>
#include <deque>
#include <functional>
#include <unordered_map>

namespace sky {
namespace {

struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

struct Table {
    std::deque<std::string> names;  // stable addresses for the map's keys
    std::unordered_map<std::string_view, PropertyId, Hash, std::equal_to<>> ids;
};

Table& table() {
    static Table t;
    return t;
}

}  // namespace

PropertyId PropertyNames::id(std::string_view name) {
    Table& t = table();
    if (auto it = t.ids.find(name); it != t.ids.end()) return it->second;
    t.names.emplace_back(name);
    const auto id = PropertyId(t.names.size() - 1);
    // The key views the stored string, not the argument, whose characters may be gone after the
    // call.
    t.ids.emplace(t.names.back(), id);
    return id;
}

const std::string& PropertyNames::name(PropertyId id) {
    assert(id < table().names.size() && "property id not handed out by PropertyNames::id");
    return table().names[id];
}

}  // namespace sky
