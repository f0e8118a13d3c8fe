/*
 * Replaces a target file through a temporary sibling that is written, flushed and renamed over it,
 * and clears away siblings an interrupted run left. Both functions build the sibling's name from
 * the same prefix, so the cleanup recognises what the write creates. The order matters: the rename
 * comes after fsync and close have succeeded, and the folder is synced last.
 */
#include "engine/prefs/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace sky {
namespace {

constexpr std::string_view kTemporaryMarker = ".tmp-";
constexpr std::size_t kRandomPartLength = 6;  // mkostemp's XXXXXX

// A bare `prefs.json` has an empty parent path, which could be neither opened nor listed, so the
// current folder stands in.
std::filesystem::path folderOf(const std::filesystem::path& target) {
    auto parent = target.parent_path();
    return parent.empty() ? std::filesystem::path(".") : parent;
}

std::string temporaryPrefix(const std::filesystem::path& target) {
    return target.filename().string() + std::string(kTemporaryMarker);
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // write() may take fewer bytes than offered: after 4096 of 10000, the loop offers the
        // remaining 5904.
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Without this the rename itself may be lost on power failure, leaving the old file.
void syncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::string writeFileAtomically(const std::filesystem::path& target, std::string_view bytes) {
    const auto folder = folderOf(target);
    std::string temporary =
        (folder / (temporaryPrefix(target) + std::string(kRandomPartLength, 'X'))).string();
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return "cannot create a temporary file in " + folder.string() + ": " + std::strerror(errno);

    std::string failure;
    // Keeps the first failure, and must run straight after the failing call while errno still
    // belongs to it.
    auto fail = [&failure](const char* step) {
        if (failure.empty()) failure = std::string(step) + ": " + std::strerror(errno);
    };
    if (!writeAll(fd, bytes)) fail("write failed");
    if (failure.empty() && ::fsync(fd) != 0) fail("fsync failed");
    if (::close(fd) != 0) fail("close failed");
    if (failure.empty() && ::rename(temporary.c_str(), target.c_str()) != 0) fail("rename failed");
    if (!failure.empty()) {
        ::unlink(temporary.c_str());
        return failure;
    }
    syncFolder(folder);
    return {};
}

void removeStaleTemporaries(const std::filesystem::path& target) {
    const auto prefix = temporaryPrefix(target);
    std::error_code ec;
    std::filesystem::directory_iterator it(folderOf(target), ec);
    for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        const auto name = it->path().filename().string();
        // For `prefs.json` the prefix has 15 characters, so a match has 21; longer or shorter
        // names are left alone.
        if (name.size() != prefix.size() + kRandomPartLength || name.compare(0, prefix.size(), prefix) != 0)
            continue;
        std::error_code ignored;
        if (it->is_regular_file(ignored)) std::filesystem::remove(it->path(), ignored);
    }
}

}  // namespace sky
