#include "app/web/WebStorage.h"

#include <emscripten.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Log.h"

namespace sky {
namespace {

constexpr const char* kPrefix = "skyroute:";

// Entries are written only under plain file names: a key edited by hand cannot reach outside
// the folder. The pattern is a string because the C++ formatter would space out a regex literal.
EM_JS(int, restoreEntries, (const char* prefixText, const char* folderText), {
    var prefix = UTF8ToString(prefixText), folder = UTF8ToString(folderText), count = 0;
    try {
        for (var i = 0; i < localStorage.length; ++i) {
            var key = localStorage.key(i);
            if (!key || key.indexOf(prefix) != 0) continue;
            var name = key.substring(prefix.length);
            if (!new RegExp("^[A-Za-z0-9_.-]+$").test(name) || name == "." || name == "..") continue;
            FS.writeFile(folder + "/" + name, localStorage.getItem(key));
            ++count;
        }
    } catch (e) {
        console.error("WEB: cannot read the browser's storage: " + e);
        return -1;
    }
    return count;
});

EM_JS(int, storeEntry, (const char* keyText, const char* bytes, int size), {
    try {
        localStorage.setItem(UTF8ToString(keyText), UTF8ToString(bytes, size));
        return 1;
    } catch (e) {
        console.error("WEB: cannot write the browser's storage: " + e);
        return 0;
    }
});

struct Watched {
    std::string path;
    std::string key;
    // What the file was when last stored; a rename puts a new inode in place.
    ino_t inode = 0;
    off_t size = -1;
    timespec modified{};
    bool present = false;
};

std::array<Watched, WebStorage::kFiles.size()>& watched() {
    static std::array<Watched, WebStorage::kFiles.size()> files;
    return files;
}

bool sameStatus(const Watched& w, const struct stat& st) {
    return w.present && w.inode == st.st_ino && w.size == st.st_size &&
           w.modified.tv_sec == st.st_mtim.tv_sec && w.modified.tv_nsec == st.st_mtim.tv_nsec;
}

void remember(Watched& w, const struct stat& st) {
    w.present = true;
    w.inode = st.st_ino;
    w.size = st.st_size;
    w.modified = st.st_mtim;
}

}  // namespace

void WebStorage::restore(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const int restored = restoreEntries(kPrefix, folder.c_str());
    if (restored > 0) Log::info("WEB: " + std::to_string(restored) + " stored files restored");
    for (std::size_t i = 0; i < kFiles.size(); ++i) {
        Watched& w = watched()[i];
        w.path = (folder / kFiles[i]).string();
        w.key = std::string(kPrefix) + kFiles[i];
        struct stat st {};
        if (::stat(w.path.c_str(), &st) == 0) remember(w, st);
    }
}

void WebStorage::storeChanged() {
    for (Watched& w : watched()) {
        if (w.path.empty()) continue;
        struct stat st {};
        if (::stat(w.path.c_str(), &st) != 0 || sameStatus(w, st)) continue;
        std::ifstream in(w.path, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        if (!in) {
            Log::error("WEB: cannot read " + w.path + " to store it");
            continue;
        }
        const std::string text = bytes.str();
        if (!storeEntry(w.key.c_str(), text.data(), int(text.size()))) {
            Log::error("WEB: the browser did not take " + w.path + "; it is kept for this visit only");
        }
        // Remembered even when the browser refused: asking again every frame would not help.
        remember(w, st);
    }
}

}  // namespace sky
