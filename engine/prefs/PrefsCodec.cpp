#include "engine/prefs/PrefsCodec.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

namespace sky {
namespace {

using nlohmann::json;

// Validates while it parses, so a hostile file (deep nesting, huge arrays) is rejected at its first
// wrong value without ever being built in memory.
class PrefsReader : public nlohmann::json_sax<json> {
  public:
    explicit PrefsReader(PrefMap& values) : values_(values) {}

    const std::string& fault() const { return fault_; }
    const std::vector<std::string>& duplicates() const { return duplicates_; }
    std::size_t duplicateCount() const { return duplicateCount_; }

    bool null() override { return wrongValue("null"); }
    bool boolean(bool) override { return wrongValue("a boolean"); }
    bool number_integer(number_integer_t value) override { return integer(value); }
    bool number_unsigned(number_unsigned_t value) override {
        if (value > static_cast<number_unsigned_t>(std::numeric_limits<std::int32_t>::max()))
            return outOfRange(fmt::format("{}", value));
        return integer(static_cast<number_integer_t>(value));
    }
    bool number_float(number_float_t, const string_t& text) override {
        return wrongValue(fmt::format("the floating-point number {}", text));
    }
    bool string(string_t& text) override {
        if (depth_ == 0) return wrongTop("a text");
        values_.insert_or_assign(std::move(key_), PrefValue(std::move(text)));
        return true;
    }
    bool binary(binary_t&) override { return wrongValue("binary data"); }
    bool start_object(std::size_t) override {
        if (depth_ == 0) {
            depth_ = 1;
            return true;
        }
        return wrongValue("an object");
    }
    bool key(string_t& text) override {
        key_ = std::move(text);
        if (values_.contains(key_)) {
            ++duplicateCount_;
            if (duplicates_.size() < kNamedDuplicates) duplicates_.push_back(quotedKey());
        }
        return true;
    }
    bool end_object() override {
        depth_ = 0;
        return true;
    }
    bool start_array(std::size_t) override {
        return depth_ == 0 ? wrongTop("an array") : wrongValue("an array");
    }
    bool end_array() override { return false; }  // unreachable: every array is refused when it opens
    bool parse_error(std::size_t byte, const std::string&, const nlohmann::detail::exception&) override {
        return setFault(fmt::format("not valid JSON at byte {}", byte));
    }

  private:
    bool integer(number_integer_t value) {
        if (depth_ == 0) return wrongTop("a number");
        if (value < std::numeric_limits<std::int32_t>::min() ||
            value > std::numeric_limits<std::int32_t>::max())
            return outOfRange(fmt::format("{}", value));
        values_.insert_or_assign(std::move(key_), PrefValue(static_cast<std::int32_t>(value)));
        return true;
    }
    bool outOfRange(const std::string& number) {
        // A bare number as the whole file has no key to name, so the top-level message takes
        // precedence over the range.
        if (depth_ == 0) return wrongTop("a number");
        return setFault(
            fmt::format("value of {} is {}, outside the 32-bit integer range", quotedKey(), number));
    }
    bool wrongValue(const std::string& what) {
        if (depth_ == 0) return wrongTop(what);
        return setFault(fmt::format("value of {} is {}, not an integer or a text", quotedKey(), what));
    }
    bool wrongTop(const std::string& what) {
        return setFault(fmt::format("top level is {}, not an object", what));
    }
    bool setFault(std::string text) {
        if (fault_.empty()) fault_ = std::move(text);
        return false;
    }
    // Keys come from the file: escaped, and cut short so one bad key cannot flood the log.
    std::string quotedKey() const {
        constexpr std::size_t kShown = 60;
        const auto quoted = json(key_).dump(-1, ' ', false, json::error_handler_t::replace);
        // The cut drops the closing quote, so one is put back after the dots: a 100-character
        // result shows its first 60 characters and then `..."`.
        return quoted.size() <= kShown ? quoted : quoted.substr(0, kShown) + "...\"";
    }

    static constexpr std::size_t kNamedDuplicates = 3;

    PrefMap& values_;
    std::string key_;
    std::string fault_;
    int depth_ = 0;
    std::vector<std::string> duplicates_;
    std::size_t duplicateCount_ = 0;
};

void noteDuplicates(const PrefsReader& reader, std::vector<std::string>& notes) {
    if (reader.duplicateCount() == 0) return;
    std::string names;
    for (const auto& key : reader.duplicates()) names += (names.empty() ? "" : ", ") + key;
    const std::size_t unnamed = reader.duplicateCount() - reader.duplicates().size();
    if (unnamed > 0) names += fmt::format(" and {} more", unnamed);
    notes.push_back(fmt::format("{} given more than once ({}); the last value of each is used",
                                reader.duplicateCount() == 1 ? "a key is" : "keys are", names));
}

}  // namespace

// Escaped text as dump() writes it: quotes, two bytes for the short escapes, six for \u00XX; a byte
// above 0x7f may be the start of an invalid sequence, written as U+FFFD in three bytes.
std::uintmax_t formattedTextBound(std::string_view text) {
    std::uintmax_t n = 2;
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\' || c == '\b' || c == '\f' || c == '\n' || c == '\r' || c == '\t')
            n += 2;
        else if (u < 0x20)
            n += 6;
        else if (u >= 0x80)
            n += 3;
        else
            n += 1;
    }
    return n;
}

std::string parsePrefs(std::string_view text, PrefMap& values, std::vector<std::string>* notes) {
    // The JSON parser ends at a NUL byte as at the end of the text; what follows is looked at here.
    const std::size_t nul = std::min(text.find('\0'), text.size());
    PrefsReader reader(values);
    try {
        const bool ok = json::sax_parse(text.substr(0, nul), &reader);
        if (!ok && reader.fault().empty()) return "not valid JSON";
    } catch (const std::exception& e) {
        return fmt::format("not valid JSON ({})", e.what());
    }
    if (!reader.fault().empty() || !notes) return reader.fault();
    noteDuplicates(reader, *notes);
    if (nul < text.size())
        notes->push_back(fmt::format("{} bytes from the NUL byte at byte {} on are not part of the object",
                                     text.size() - nul, nul + 1));
    return {};
}

std::uintmax_t formattedEntryBound(std::string_view key, const PrefValue& value) {
    constexpr std::uintmax_t kIndentColonComma = 2 + 2 + 2;  // "  ", ": ", ",\n"
    constexpr std::uintmax_t kIntBytes = 11;                 // -2147483648
    const auto* text = std::get_if<std::string>(&value);
    return kIndentColonComma + formattedTextBound(key) + (text ? formattedTextBound(*text) : kIntBytes);
}

nlohmann::json prefsToJson(const PrefMap& values) {
    json out = json::object();
    // json objects keep their keys in order, so the unordered map's iteration order does not show
    // in the result.
    for (const auto& [key, value] : values) {
        if (const auto* number = std::get_if<std::int32_t>(&value))
            out[key] = *number;
        else
            out[key] = std::get<std::string>(value);
    }
    return out;
}

// Texts that are not valid UTF-8 are written with U+FFFD in place of the bad bytes, since the file
// must stay valid JSON whatever a behaviour stored.
std::string formatPrefs(const PrefMap& values) {
    return prefsToJson(values).dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

}  // namespace sky
