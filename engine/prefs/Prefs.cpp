#include "engine/prefs/Prefs.h"

#include <fmt/format.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <system_error>
#include <utility>
#include <variant>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/AtomicFile.h"
#include "engine/prefs/PrefsCodec.h"

namespace sky {
namespace {

struct Store {
    // libstdc++ caches no hash codes for a cheap hash, so a lookup that walks past a node rehashes its
    // neighbour's key to find where the bucket ends; sparse buckets halve the cost of a read.
    Store() { values.max_load_factor(0.25f); }

    PrefMap values;
    std::filesystem::path file;  // empty: nothing to persist to
    bool dirty = false;
    std::string lastError;
};

Store& store() {
    static Store instance;
    return instance;
}

const std::string& emptyText() {
    static const std::string empty;
    return empty;
}

const PrefValue* find(std::string_view key) {
    const auto& values = store().values;
    const auto it = values.find(key);
    return it == values.end() ? nullptr : &it->second;
}

template <typename T>
void set(std::string_view key, T&& value) {
    auto& s = store();
    const auto it = s.values.find(key);
    if (it == s.values.end()) {
        s.values.emplace(std::string(key), PrefValue(std::forward<T>(value)));
        s.dirty = true;
        return;
    }
    if (const auto* held = std::get_if<std::decay_t<T>>(&it->second); held && *held == value) return;
    it->second = std::forward<T>(value);
    s.dirty = true;
}

bool failOpen(std::string reason) {
    auto& s = store();
    s.lastError = "PREFS: " + std::move(reason);
    Log::error(s.lastError);
    return false;
}

// A file we cannot read as ours is moved out of the way rather than overwritten by the next save, so
// whoever wants to rescue it can.
void setAside(const std::filesystem::path& path, const std::string& fault) {
    auto kept = path;
    kept += ".corrupt";
    std::error_code ec;
    std::filesystem::rename(path, kept, ec);
    if (ec) {
        Log::error(fmt::format("PREFS: {}: {}; could not keep it as {} ({}), starting from an empty store",
                               path.string(), fault, kept.string(), ec.message()));
        return;
    }
    Log::error(fmt::format("PREFS: {}: {}; kept as {}, starting from an empty store", path.string(), fault,
                           kept.string()));
}

bool readWhole(const std::filesystem::path& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// Unset, empty and relative values are all ignored, as the XDG base-directory rules ask.
std::filesystem::path absoluteFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    if (value == nullptr) return {};
    std::filesystem::path path(value);
    return path.is_absolute() ? path : std::filesystem::path();
}

[[maybe_unused]] const bool kFreshStart = Runtime::onFreshStart(&Prefs::detach);

}  // namespace

std::int32_t Prefs::getInt(std::string_view key) {
    const auto* value = find(key);
    const auto* number = value ? std::get_if<std::int32_t>(value) : nullptr;
    return number ? *number : 0;
}

const std::string& Prefs::getStringRef(std::string_view key) {
    const auto* value = find(key);
    const auto* text = value ? std::get_if<std::string>(value) : nullptr;
    return text ? *text : emptyText();
}

std::string Prefs::getString(std::string_view key) {
    return getStringRef(key);
}

bool Prefs::hasKey(std::string_view key) {
    return find(key) != nullptr;
}

PrefKind Prefs::kindOf(std::string_view key) {
    const auto* value = find(key);
    if (!value) return PrefKind::Absent;
    return std::holds_alternative<std::int32_t>(*value) ? PrefKind::Int : PrefKind::Text;
}

void Prefs::setInt(std::string_view key, std::int32_t value) {
    set(key, value);
}

void Prefs::setString(std::string_view key, std::string_view value) {
    auto& s = store();
    const auto it = s.values.find(key);
    if (it != s.values.end()) {
        if (auto* held = std::get_if<std::string>(&it->second)) {
            if (*held == value) return;
            held->assign(value);  // reuses the text's buffer
            s.dirty = true;
            return;
        }
    }
    set(key, std::string(value));
}

void Prefs::deleteKey(std::string_view key) {
    auto& s = store();
    const auto it = s.values.find(key);
    if (it == s.values.end()) return;
    s.values.erase(it);
    s.dirty = true;
}

void Prefs::deleteAll() {
    auto& s = store();
    if (s.values.empty()) return;
    s.values.clear();
    s.dirty = true;
}

bool Prefs::save() {
    auto& s = store();
    if (s.file.empty()) return true;
    const auto failure = writeFileAtomically(s.file, formatPrefs(s.values));
    if (!failure.empty()) {
        Log::error(
            fmt::format("PREFS: could not save {} ({}); values kept in memory", s.file.string(), failure));
        return false;
    }
    s.dirty = false;
    return true;
}

bool Prefs::saveIfChanged() {
    return store().dirty ? save() : true;
}

bool Prefs::isDirty() {
    return store().dirty;
}

bool Prefs::open(const std::filesystem::path& file) {
    detach();
    if (file.empty()) return failOpen("no preferences file given");

    std::error_code ec;
    const auto status = std::filesystem::status(file, ec);
    if (std::filesystem::is_directory(status))
        return failOpen(fmt::format("{} is a folder, not a preferences file", file.string()));
    const bool exists = std::filesystem::exists(status);
    if (exists && !std::filesystem::is_regular_file(status))
        return failOpen(fmt::format("{} is not a regular file", file.string()));

    const auto folder = file.parent_path();
    if (!folder.empty()) {
        std::filesystem::create_directories(folder, ec);
        if (ec || !std::filesystem::is_directory(folder, ec))
            return failOpen(fmt::format("cannot create the folder {} ({})", folder.string(),
                                        ec ? ec.message() : "a file has that name"));
    }

    auto& s = store();
    if (exists) {
        const auto bytes = std::filesystem::file_size(file, ec);
        std::string text;
        if (ec || (bytes <= kMaxFileBytes && !readWhole(file, text)))
            return failOpen(fmt::format("cannot read {}", file.string()));
        const auto fault = bytes > kMaxFileBytes
                               ? fmt::format("file is {} bytes, more than a preferences file may hold", bytes)
                               : parsePrefs(text, s.values);
        if (!fault.empty()) {
            s.values.clear();
            setAside(file, fault);
        }
    }
    removeStaleTemporaries(file);
    s.file = file;
    return true;
}

const std::string& Prefs::lastError() {
    return store().lastError;
}

std::filesystem::path Prefs::defaultPath() {
    auto data = absoluteFromEnvironment("XDG_DATA_HOME");
    if (data.empty()) {
        const auto home = absoluteFromEnvironment("HOME");
        if (home.empty()) return {};
        data = home / ".local" / "share";
    }
    return data / "skyroute" / "prefs.json";
}

const std::filesystem::path& Prefs::file() {
    return store().file;
}

void Prefs::detach() {
    auto& s = store();
    s.values.clear();
    s.file.clear();
    s.dirty = false;
    s.lastError.clear();
}

nlohmann::json Prefs::toJson() {
    return prefsToJson(store().values);
}

std::size_t Prefs::size() {
    return store().values.size();
}

}  // namespace sky
