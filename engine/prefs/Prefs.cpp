#include "engine/prefs/Prefs.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <stdio.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <system_error>
#include <unordered_set>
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
    // At least the size of the file that saving `values` writes (see formattedEntryBound).
    std::uintmax_t fileBound = kFormattedFrameBytes;
    // Keys already reported as read with the wrong type, so a reader that polls every frame logs once.
    std::unordered_set<std::string, PrefKeyHash, std::equal_to<>> misreadKeys;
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

void reportMisread(std::string_view key, const char* held, const char* wanted, const char* reading) {
    auto& reported = store().misreadKeys;
    if (reported.find(key) != reported.end()) return;
    reported.emplace(key);
    Log::error(fmt::format("PREFS: \"{}\" holds {}, read as {}; reading {}", key, held, wanted, reading));
}

// A key that changes kind is reported again if it is then misread; one rewritten with the same kind
// is not, so a reader and a writer polling every frame log once rather than every frame.
void forgetMisread(std::string_view key) {
    auto& reported = store().misreadKeys;
    if (reported.empty()) return;
    if (const auto it = reported.find(key); it != reported.end()) reported.erase(it);
}

std::uintmax_t boundOf(const PrefMap& values) {
    std::uintmax_t bound = kFormattedFrameBytes;
    for (const auto& [key, value] : values) bound += formattedEntryBound(key, value);
    return bound;
}

// A save must stay a file that open() reads back, or the next start would set every key aside.
bool fitsBound(std::string_view key, std::uintmax_t with) {
    if (with <= Prefs::kMaxFileBytes) return true;
    Log::error(fmt::format(
        "PREFS: not storing \"{:.60}\": the preferences file would grow to about {} bytes, more than the "
        "{} it may hold; the old value is kept",
        key, with, Prefs::kMaxFileBytes));
    return false;
}

bool fits(std::string_view key, const PrefValue* old, const PrefValue& next) {
    const std::uintmax_t without = store().fileBound - (old ? formattedEntryBound(key, *old) : 0);
    return fitsBound(key, without + formattedEntryBound(key, next));
}

void adoptBound(std::string_view key, const PrefValue* old, const PrefValue& next) {
    auto& s = store();
    s.fileBound += formattedEntryBound(key, next);
    if (old) s.fileBound -= formattedEntryBound(key, *old);
}

template <typename T>
void set(std::string_view key, T&& value) {
    auto& s = store();
    const auto it = s.values.find(key);
    if (it == s.values.end()) {
        PrefValue next(std::forward<T>(value));
        if (!fits(key, nullptr, next)) return;
        adoptBound(key, nullptr, next);
        s.values.emplace(std::string(key), std::move(next));
        s.dirty = true;
        forgetMisread(key);
        return;
    }
    if (const auto* held = std::get_if<std::decay_t<T>>(&it->second); held && *held == value) return;
    PrefValue next(std::forward<T>(value));
    if (!fits(key, &it->second, next)) return;
    adoptBound(key, &it->second, next);
    const bool kindChanges = it->second.index() != next.index();
    it->second = std::move(next);
    s.dirty = true;
    if (kindChanges) forgetMisread(key);
}

// Returns false so open() can report and leave in one statement; open() has detached by then, so
// the store is already empty and without a file.
bool failOpen(std::string reason) {
    auto& s = store();
    s.lastError = "PREFS: " + std::move(reason);
    Log::error(s.lastError);
    return false;
}

std::filesystem::path keptName(const std::filesystem::path& path, int n) {
    auto kept = path;
    kept += n == 1 ? std::string(".corrupt") : fmt::format(".corrupt-{}", n);
    return kept;
}

// Renames without ever replacing `to`: 0 on success, else the errno (EEXIST when `to` is taken).
int renameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return errno;
#endif
    // A file system or C library without the flag: a check and a rename, which only another writer
    // could race.
    std::error_code ec;
    if (std::filesystem::exists(std::filesystem::symlink_status(to, ec))) return EEXIST;
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

// A file we cannot read as ours is moved out of the way rather than overwritten by the next save, so
// whoever wants to rescue it can; so is every earlier rescued file, which gets a numbered name.
void setAside(const std::filesystem::path& path, const std::string& fault) {
    constexpr int kMaxKept = 1000;
    int failure = EEXIST;
    std::filesystem::path kept;
    for (int n = 1; n <= kMaxKept && failure == EEXIST; ++n) {
        kept = keptName(path, n);
        failure = renameNoReplace(path, kept);
    }
    if (failure != 0) {
        Log::error(fmt::format("PREFS: {}: {}; could not keep it as {} ({}), starting from an empty store",
                               path.string(), fault, kept.string(), std::strerror(failure)));
        return;
    }
    Log::error(fmt::format("PREFS: {}: {}; kept as {}, starting from an empty store", path.string(), fault,
                           kept.string()));
}

// The file a save replaces: a symbolic link is followed to its target, so the link stays a link and
// the file it names gets the new content.
std::filesystem::path writeTarget(const std::filesystem::path& file) {
    constexpr int kMaxHops = 40;  // as the kernel's own limit
    std::filesystem::path path = file;
    for (int hop = 0; hop < kMaxHops; ++hop) {
        std::error_code ec;
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(path, ec))) return path;
        const auto next = std::filesystem::read_symlink(path, ec);
        if (ec) return path;
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    return path;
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

[[maybe_unused]] const bool kPrefsFreshStart = Runtime::onFreshStart(&Prefs::detach);

}  // namespace

std::int32_t Prefs::getInt(std::string_view key) {
    const auto* value = find(key);
    if (!value) return 0;
    if (const auto* number = std::get_if<std::int32_t>(value)) return *number;
    reportMisread(key, "a text", "an integer", "0");
    return 0;
}

const std::string& Prefs::getStringRef(std::string_view key) {
    const auto* value = find(key);
    if (!value) return emptyText();
    if (const auto* text = std::get_if<std::string>(value)) return *text;
    reportMisread(key, "an integer", "a text", "the empty text");
    return emptyText();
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
            const auto before = formattedEntryBound(key, it->second);
            const auto after = before - formattedTextBound(*held) + formattedTextBound(value);
            if (!fitsBound(key, s.fileBound - before + after)) return;
            held->assign(value);  // reuses the text's buffer
            s.fileBound = s.fileBound - before + after;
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
    s.fileBound -= formattedEntryBound(it->first, it->second);
    s.values.erase(it);
    s.dirty = true;
    forgetMisread(key);
}

void Prefs::deleteAll() {
    auto& s = store();
    if (s.values.empty()) return;
    s.values.clear();
    s.fileBound = kFormattedFrameBytes;
    s.misreadKeys.clear();
    s.dirty = true;
}

bool Prefs::save() {
    auto& s = store();
    if (s.file.empty()) return true;
    const auto text = formatPrefs(s.values);
    // Only a file loaded with more than the writes would have let in gets here.
    const auto failure = text.size() > kMaxFileBytes
                             ? fmt::format("{} bytes, more than a preferences file may hold", text.size())
                             : writeFileAtomically(writeTarget(s.file), text);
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
        std::vector<std::string> notes;
        const auto fault = bytes > kMaxFileBytes
                               ? fmt::format("file is {} bytes, more than a preferences file may hold", bytes)
                               : parsePrefs(text, s.values, &notes);
        if (!fault.empty()) {
            s.values.clear();
            setAside(writeTarget(file), fault);
        }
        for (const auto& note : notes)
            Log::error(fmt::format("PREFS: {}: {}; the file is kept as it is until the next save",
                                   file.string(), note));
        s.fileBound = boundOf(s.values);
    }
    removeStaleTemporaries(writeTarget(file));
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
        // The empty path makes open() fail with its own message, rather than placing the file
        // relative to the working folder.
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
    s.fileBound = kFormattedFrameBytes;
    s.misreadKeys.clear();
}

nlohmann::json Prefs::toJson() {
    return prefsToJson(store().values);
}

std::size_t Prefs::size() {
    return store().values.size();
}

}  // namespace sky
