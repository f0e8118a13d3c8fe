#pragma once
// The preferences store: everything that outlives a scene or a run, as text keys holding 32-bit
// integers or texts. One store per run, reached through static functions so any behaviour can read
// a key at the moment it needs it. Reads and writes touch memory only; the file is written by save()
// and saveIfChanged(), atomically (temporary file in the same folder, fsync, rename), so a crash
// leaves either the old or the new file on disk.
//
// Main thread only; there is no locking.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace sky {

enum class PrefKind { Absent, Int, Text };

class Prefs {
  public:
    /// 0 when the key is absent or holds a text; a text read so logs one error line naming the key (once
    /// until the key is deleted or written with the other kind). Allocates nothing but that line.
    static std::int32_t getInt(std::string_view key);
    /// Empty when the key is absent or holds an integer (logged as getInt does).
    static std::string getString(std::string_view key);
    /// Same as getString without a copy; the reference stays valid until that key is next written or
    /// deleted (or the store is cleared, reopened or detached).
    static const std::string& getStringRef(std::string_view key);
    static bool hasKey(std::string_view key);
    static PrefKind kindOf(std::string_view key);

    /// A write replaces the key's value and kind. Writing the value a key already holds changes nothing,
    /// so it does not make the store dirty. A write that would make the file larger than kMaxFileBytes
    /// (so that the next open would set it aside) is refused with one error line; the old value stays.
    static void setInt(std::string_view key, std::int32_t value);
    static void setString(std::string_view key, std::string_view value);
    static void deleteKey(std::string_view key);
    static void deleteAll();

    /// Writes the file now, even when nothing changed (an explicit request also restores a file that
    /// was removed behind our back). A symbolic link is written through: its target gets the new
    /// content, atomically, and the link stays. No-op returning true when the store has no file. On failure
    /// one error line is logged, the values stay in memory and the store stays dirty; returns false.
    static bool save();
    /// What quit, suspend and scene change call: writes only when something changed since the last
    /// load or successful save.
    static bool saveIfChanged();
    static bool isDirty();

    /// Attaches the store to `file` and loads it, replacing whatever the store held (unsaved changes
    /// are dropped). A missing file gives an empty store; its folder is created. A file with bad
    /// content is renamed to `<file>.corrupt` (`<file>.corrupt-2`, -3, … when earlier ones are kept
    /// there), one error line says why, and the store starts empty: that still returns true. A file
    /// that is whole but not clean (a key given twice, bytes after a NUL) loads, with one error line
    /// per flaw, and stays as it is until the next save. Returns false, with the reason logged and kept in
    /// lastError(), when the path is unusable (a folder, not a regular file, folder cannot be created,
    /// unreadable); the store is then empty and has no file, and the command line should exit with status 2.
    [[nodiscard]] static bool open(const std::filesystem::path& file);
    /// Reason of the last failed open(); empty after a successful one.
    static const std::string& lastError();
    /// $XDG_DATA_HOME/skyroute/prefs.json when that variable is an absolute path, else
    /// $HOME/.local/share/skyroute/prefs.json; empty when neither variable is usable.
    static std::filesystem::path defaultPath();
    /// The attached file, empty when there is none.
    static const std::filesystem::path& file();
    /// Empties the store and forgets the file, without saving (tests, headless runs without a file).
    static void detach();

    /// Every key with its value, as written to the file (the game's --report prints it).
    static nlohmann::json toJson();
    static std::size_t size();

    /// A preferences file larger than this is not ours; it is set aside like any other bad file.
    static constexpr std::uintmax_t kMaxFileBytes = 16u << 20;
};

}  // namespace sky
