/*
 * Turns the name of an enumeration value in JSON into its position in a list of names; an empty
 * string returned means success.
 */
#include "engine/core/NamedValues.h"

namespace sky {
namespace {

char lower(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

}  // namespace

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i])) return false;
    return true;
}

// On an error `index` is left as it was. With names "a", "b" and the input "B", ignoreCase gives
// index 1, otherwise the error.
std::string decodeNameIndex(const Json& j, std::span<const std::string_view> names, bool ignoreCase,
                            std::size_t& index) {
    std::string all;
    for (std::string_view n : names) all += (all.empty() ? "" : ", ") + std::string(n);
    if (!j.is_string()) return "expected one of " + all;
    const std::string& s = j.get_ref<const std::string&>();
    for (std::size_t i = 0; i < names.size(); ++i)
        if (ignoreCase ? sameIgnoringCase(names[i], s) : names[i] == s) {
            index = i;
            return {};
        }
    return "unknown value \"" + s + "\" (expected one of " + all + ")";
}

}  // namespace sky
