#include "app/web/WebStorage.h"

#include <emscripten.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "app/web/StoredText.h"
#include "engine/core/Log.h"

namespace sky {
namespace {

// Entries of earlier builds held the file as UTF-8 text under kTextPrefix; they are still read, and
// the first store replaces them with the base64 entry.
constexpr const char* kTextPrefix = "skyroute:";
constexpr const char* kBytesPrefix = "skyroute:base64:";

// The size in bytes of the entry's text as UTF-8, or -1 when there is none or the storage is out of
// reach; with `into`, also its text there (`size` bytes and a NUL).
EM_JS(int, readEntry, (const char* keyText, char* into, int size), {
    try {
        var text = localStorage.getItem(UTF8ToString(keyText));
        if (text == null) return -1;
        if (into) stringToUTF8(text, into, size + 1);
        return lengthBytesUTF8(text);
    } catch (e) {
        console.error("WEB: cannot read the browser's storage: " + e);
        return -1;
    }
});

// The new entry first: a visit that ends between the two still finds it.
EM_JS(int, storeEntry, (const char* keyText, const char* text, const char* oldKeyText), {
    try {
        localStorage.setItem(UTF8ToString(keyText), UTF8ToString(text));
        localStorage.removeItem(UTF8ToString(oldKeyText));
        return 1;
    } catch (e) {
        console.error("WEB: cannot write the browser's storage: " + e);
        return 0;
    }
});

std::optional<std::string> entry(const std::string& key) {
    const int size = readEntry(key.c_str(), nullptr, 0);
    if (size < 0) return std::nullopt;
    std::string text(std::size_t(size), '\0');
    // Another tab may change the entry in between: no more than `size` bytes are written all the same.
    readEntry(key.c_str(), text.data(), size);
    return text;
}

// What the browser keeps of file `name`: the base64 entry, else an earlier build's text.
std::optional<std::string> storedBytes(const char* name) {
    const std::string key = std::string(kBytesPrefix) + name;
    if (const std::optional<std::string> text = entry(key)) {
        if (std::optional<std::string> bytes = bytesOfStoredText(*text)) return bytes;
        Log::error("WEB: the browser's entry " + key + " is not base64; it is left out");
    }
    return entry(std::string(kTextPrefix) + name);
}

bool writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    return bool(out.flush());
}

struct Watched {
    std::string path;
    std::string key;
    std::string oldKey;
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
    int restored = 0;
    for (std::size_t i = 0; i < kFiles.size(); ++i) {
        Watched& w = watched()[i];
        w.path = (folder / kFiles[i]).string();
        w.key = std::string(kBytesPrefix) + kFiles[i];
        w.oldKey = std::string(kTextPrefix) + kFiles[i];
        if (const std::optional<std::string> bytes = storedBytes(kFiles[i])) {
            if (writeFile(w.path, *bytes))
                ++restored;
            else
                Log::error("WEB: cannot write " + w.path + " from the browser's storage");
        }
        struct stat st {};
        if (::stat(w.path.c_str(), &st) == 0) remember(w, st);
    }
    if (restored > 0) Log::info("WEB: " + std::to_string(restored) + " stored files restored");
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
        if (!storeEntry(w.key.c_str(), storedTextOf(bytes.str()).c_str(), w.oldKey.c_str())) {
            Log::error("WEB: the browser did not take " + w.path + "; it is kept for this visit only");
        }
        // Remembered even when the browser refused: asking again every frame would not help.
        remember(w, st);
    }
}

}  // namespace sky
