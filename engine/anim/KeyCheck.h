#pragma once
// Shared by the clip and layer readers: files may hold only the keys a reader knows.
#include <initializer_list>
#include <string>

#include "engine/core/FieldCodec.h"

namespace sky {

/// "unknown key \"x\"" for the first key of the object `j` not in `allowed`; empty when all are known.
inline std::string unknownKey(const Json& j, std::initializer_list<const char*> allowed) {
    for (auto it = j.begin(); it != j.end(); ++it) {
        bool known = false;
        for (const char* a : allowed) known = known || it.key() == a;
        if (!known) return "unknown key \"" + it.key() + "\"";
    }
    return {};
}

}  // namespace sky
