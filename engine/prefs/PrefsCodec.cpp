/*
 * Converts between the preferences map and its JSON text. Reading is event-driven: the parser
 * calls the reader for each key and value, the reader stores accepted values straight into the
 * caller's map, and the first refusal records a reason and returns false, which stops the parse.
 * Entries accepted before that stay in the map, so a caller must discard them when the returned
 * text is not empty. Writing goes the other way through a sorted JSON object, which is then
 * printed with two-space indentation.
 */
#include "engine/prefs/PrefsCodec.h"

#include <fmt/format.h>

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

    bool null() override { return wrongValue("null"); }
    bool boolean(bool) override { return wrongValue("a boolean"); }
    bool number_integer(number_integer_t value) override { return integer(value); }
    bool number_unsigned(number_unsigned_t value) override {
        // Must be tested before the signed cast: 18446744073709551615 would turn into -1 and pass
        // the range check in integer(). 2147483648 is refused here as one above the limit.
        if (value > static_cast<number_unsigned_t>(std::numeric_limits<std::int32_t>::max()))
            return outOfRange(fmt::format("{}", value));
        return integer(static_cast<number_integer_t>(value));
    }
    bool number_float(number_float_t, const string_t& text) override {
        return wrongValue(fmt::format("the floating-point number {}", text));
    }
    bool string(string_t& text) override {
        if (depth_ == 0) return wrongTop("a text");
        // A duplicate key overwrites the earlier value, so the last one wins. key_ can be moved
        // from because key() assigns it again before the next value.
        values_.insert_or_assign(std::move(key_), PrefValue(std::move(text)));
        return true;
    }
    bool binary(binary_t&) override { return wrongValue("binary data"); }
    // Depth is 0 outside the object and 1 inside; a nested object is refused, so it goes no
    // higher.
    bool start_object(std::size_t) override {
        if (depth_ == 0) {
            depth_ = 1;
            return true;
        }
        return wrongValue("an object");
    }
    bool key(string_t& text) override {
        key_ = std::move(text);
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

    PrefMap& values_;
    std::string key_;
    std::string fault_;
    int depth_ = 0;
};

}  // namespace

std::string parsePrefs(std::string_view text, PrefMap& values) {
    PrefsReader reader(values);
    try {
        const bool ok = json::sax_parse(text, &reader);
        // An empty return means a valid file, so a refusal without a recorded reason still needs a
        // text.
        if (!ok && reader.fault().empty()) return "not valid JSON";
    } catch (const std::exception& e) {
        return fmt::format("not valid JSON ({})", e.what());
    }
    return reader.fault();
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
