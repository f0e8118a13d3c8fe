#pragma once
// The page's files that outlive a visit (preferences, the device id) kept in the browser's local
// storage, one storage entry per file. The game writes its files in the page's in-memory file system
// as on the desktop (temporary file, then rename); each changed file is then copied, in base64
// (StoredText.h), into its entry with one setItem, which the browser applies whole, so a reload
// finds the old or the new file, never a torn one.
#include <sys/stat.h>

#include <array>
#include <filesystem>

namespace sky {

class WebStorage {
  public:
    /// Writes every stored file of this game into `folder` (made if missing), before anything reads
    /// them, and from then on watches `folder`'s files of `kFiles`.
    static void restore(const std::filesystem::path& folder);
    /// Stores each watched file that changed since the last call. Looks at the files' status only
    /// unless one changed, so it can run every frame.
    static void storeChanged();

    static constexpr std::array<const char*, 2> kFiles{"prefs.json", "device_id"};
};

}  // namespace sky
