#include "engine/core/JsonFile.h"

#include <fstream>
#include <sstream>
#include <unordered_set>

namespace sky {
namespace {

// A key from the file as the location shows it: control characters escaped, so the error stays one line.
std::string printableKey(const std::string& key) {
    const auto text = Json(key).dump(-1, ' ', false, Json::error_handler_t::replace);
    return text.substr(1, text.size() - 2);
}

// Content files are hand-sized; anything this big is a mistake, not a scene.
constexpr std::uintmax_t kMaxFileBytes = 64u << 20;

// Builds the document like Json::parse, and on failure keeps where it happened: the byte offset
// and the location in the document ("objects[0].transform.position[1]"). A number too large for
// a double (1e999) is such a failure too, and so is a key given twice in one object, which would
// otherwise drop one of its values without a word.
class LocatingParser final : public nlohmann::json_sax<Json> {
  public:
    explicit LocatingParser(Json& out) : dom_(out, false) {}

    bool null() override { return value() && dom_.null(); }
    bool boolean(bool v) override { return value() && dom_.boolean(v); }
    bool number_integer(number_integer_t v) override { return value() && dom_.number_integer(v); }
    bool number_unsigned(number_unsigned_t v) override { return value() && dom_.number_unsigned(v); }
    bool number_float(number_float_t v, const string_t& s) override {
        return value() && dom_.number_float(v, s);
    }
    bool string(string_t& v) override { return value() && dom_.string(v); }
    bool binary(binary_t& v) override { return value() && dom_.binary(v); }
    bool start_object(std::size_t n) override {
        value();
        levels_.push_back({false, 0, {}, {}});
        return dom_.start_object(n);
    }
    bool key(string_t& k) override {
        Level& level = levels_.back();
        if (!level.keys.insert(k).second) {
            level.key.clear();  // names the object holding the key twice, not the key
            duplicated = true;
            duplicate = k;
            location = where();
            return false;
        }
        level.key = k;
        return dom_.key(k);
    }
    bool end_object() override {
        levels_.pop_back();
        return dom_.end_object();
    }
    bool start_array(std::size_t n) override {
        value();
        levels_.push_back({true, 0, {}, {}});
        return dom_.start_array(n);
    }
    bool end_array() override {
        levels_.pop_back();
        return dom_.end_array();
    }
    bool parse_error(std::size_t position, const std::string&,
                     const nlohmann::detail::exception& ex) override {
        byte = position;
        reason = ex.what();
        if (const auto close = reason.find("] ");
            reason.starts_with("[json.exception") && close != std::string::npos)
            reason.erase(0, close + 2);
        location = where();
        return false;
    }

    std::size_t byte = 0;
    std::string reason;
    std::string location;
    bool duplicated = false;
    std::string duplicate;  // the key that came twice

  private:
    struct Level {
        bool array;
        std::size_t started;  // elements begun so far
        std::string key;
        std::unordered_set<std::string> keys;  // of an object, so far
    };

    bool value() {
        if (!levels_.empty() && levels_.back().array) ++levels_.back().started;
        return true;
    }

    // The innermost level fails on its next element; the outer ones are inside their latest one.
    std::string where() const {
        std::string out;
        for (std::size_t i = 0; i < levels_.size(); ++i) {
            const Level& l = levels_[i];
            const bool innermost = i + 1 == levels_.size();
            if (l.array)
                out += "[" + std::to_string(innermost ? l.started : l.started - 1) + "]";
            else if (!l.key.empty())
                out += (out.empty() ? "" : ".") + printableKey(l.key);
        }
        return out;
    }

    nlohmann::detail::json_sax_dom_parser<Json> dom_;
    std::vector<Level> levels_;
};

}  // namespace

std::string quotedForMessage(const std::string& key) {
    constexpr std::size_t kShown = 60;
    const auto text = Json(key).dump(-1, ' ', false, Json::error_handler_t::replace);
    return text.size() <= kShown ? text : text.substr(0, kShown) + "...\"";
}

bool readJsonFile(const std::filesystem::path& file, const std::string& label, Json& out,
                  std::string& error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        error = label + ": no such file";
        return false;
    }
    const auto size = std::filesystem::file_size(file, ec);
    if (ec || size > kMaxFileBytes) {
        error = label + (ec ? ": cannot read its size" : ": larger than 64 MB");
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in && !in.eof()) {
        error = label + ": cannot be read";
        return false;
    }
    return parseJsonText(text.str(), label, out, error);
}

bool parseJsonText(std::string_view text, const std::string& label, Json& out, std::string& error) {
    // The parser stops at a NUL byte as at the end of the text, so whatever follows would pass unseen.
    if (const auto nul = text.find('\0'); nul != std::string_view::npos) {
        error = label + ": not valid JSON at byte " + std::to_string(nul + 1) + ": a NUL byte";
        return false;
    }
    try {
        Json doc;
        LocatingParser parser(doc);
        if (!Json::sax_parse(text, &parser)) {
            if (parser.duplicated)
                error = label + ": key " + quotedForMessage(parser.duplicate) + " is given twice" +
                        (parser.location.empty() ? "" : " (in " + parser.location + ")");
            else
                error = label + ": not valid JSON at byte " + std::to_string(parser.byte) +
                        (parser.location.empty() ? "" : " (" + parser.location + ")") + ": " + parser.reason;
            return false;
        }
        out = std::move(doc);
    } catch (const std::exception& e) {
        error = label + ": cannot be parsed: " + e.what();
        return false;
    }
    return true;
}

}  // namespace sky
