/*
 * Translates constraint sets to and from the names used in scene files, with one table serving
 * both directions. Decoding ORs the named flags together; encoding walks the table from large
 * groups to single axes and removes the bits each name covers. Errors come back as text, and an
 * empty string means success.
 */
#include "engine/physics/RigidbodyConstraints.h"

#include <array>
#include <string_view>
#include <utility>

namespace sky {
namespace {

// Whole groups first, so that encoding picks the shortest list.
constexpr std::array<std::pair<std::string_view, RigidbodyConstraints>, 10> kNames = {{
    {"FreezeAll", RigidbodyConstraints::FreezeAll},
    {"FreezePosition", RigidbodyConstraints::FreezePosition},
    {"FreezeRotation", RigidbodyConstraints::FreezeRotation},
    {"FreezePositionX", RigidbodyConstraints::FreezePositionX},
    {"FreezePositionY", RigidbodyConstraints::FreezePositionY},
    {"FreezePositionZ", RigidbodyConstraints::FreezePositionZ},
    {"FreezeRotationX", RigidbodyConstraints::FreezeRotationX},
    {"FreezeRotationY", RigidbodyConstraints::FreezeRotationY},
    {"FreezeRotationZ", RigidbodyConstraints::FreezeRotationZ},
    {"None", RigidbodyConstraints::None},
}};

// Adds to `out` instead of replacing it, so a list can call this once per item and repeated or
// overlapping names do no harm.
std::string readName(const Json& j, RigidbodyConstraints& out) {
    if (!j.is_string()) return "expected a constraint name such as \"FreezePositionY\"";
    const std::string name = j.get<std::string>();
    for (const auto& [text, flags] : kNames)
        if (text == name) {
            out = out | flags;
            return {};
        }
    std::string known;
    for (const auto& entry : kNames) known += (known.empty() ? "" : ", ") + std::string(entry.first);
    return "unknown constraint \"" + name + "\" (known: " + known + ")";
}

}  // namespace

std::string decodeValue(const Json& j, RigidbodyConstraints& out, DecodeContext&) {
    RigidbodyConstraints read = RigidbodyConstraints::None;
    if (j.is_array()) {
        for (std::size_t i = 0; i < j.size(); ++i)
            if (std::string err = readName(j[i], read); !err.empty())
                return "item " + std::to_string(i) + ": " + err;
    } else if (std::string err = readName(j, read); !err.empty()) {
        return err;
    }
    // Reached only when every name was known; after an error `out` keeps its old value. An empty
    // array gives None, matching what encodeValue writes for it.
    out = read;
    return {};
}

Json encodeValue(RigidbodyConstraints v) {
    if (v == RigidbodyConstraints::FreezeAll) return "FreezeAll";
    Json list = Json::array();
    RigidbodyConstraints left = v;
    for (const auto& [text, flags] : kNames) {
        // None has to be skipped because hasAll is true of it for any set.
        if (flags == RigidbodyConstraints::None || flags == RigidbodyConstraints::FreezeAll) continue;
        if (hasAll(left, flags)) {
            list.push_back(std::string(text));
            // Clearing the bits stops single axes from repeating their group. For 23 (1+2+4+16),
            // FreezePosition takes 7 and leaves 16, which only FreezeRotationY matches.
            left = RigidbodyConstraints(std::uint8_t(left) & ~std::uint8_t(flags));
        }
    }
    return list;
}

}  // namespace sky
