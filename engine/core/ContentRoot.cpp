/*
 * Holds the process-wide content folder and turns relative content paths into paths below it. The
 * folder sits in one static that get, set, reset and resolve share. locate merely works out which
 * folder a run should use; the root changes only when a folder is handed to set, or on reset.
 */
#include "engine/core/ContentRoot.h"

#include "engine/core/Runtime.h"

namespace sky {
namespace {

std::filesystem::path& root() {
    // Built on first use, so static initialisers in other files can ask for the root in any order.
    static std::filesystem::path folder = ContentRoot::sourceTree();
    return folder;
}

// The constant exists for its initialiser, which registers reset with the Runtime during static
// initialisation.
[[maybe_unused]] const bool kContentRootFreshStart = Runtime::onFreshStart(&ContentRoot::reset);

}  // namespace

const std::filesystem::path& ContentRoot::get() {
    return root();
}

void ContentRoot::set(const std::filesystem::path& folder) {
    root() = folder;
}

void ContentRoot::reset() {
    root() = sourceTree();
}

bool ContentRoot::isSafeRelative(std::string_view relative) {
    if (relative.empty() || relative.find('\0') != std::string_view::npos) return false;
    const std::filesystem::path path(relative);
    if (path.is_absolute() || path.has_root_name() || path.has_root_directory()) return false;
    // Parts are compared whole: "a/../b" is refused although it would stay inside, while "a..b" is
    // an ordinary name.
    for (const auto& part : path)
        if (part == "..") return false;
    return true;
}

std::filesystem::path ContentRoot::resolve(std::string_view relative) {
    if (!isSafeRelative(relative)) return {};
    return root() / std::filesystem::path(relative);
}

std::filesystem::path ContentRoot::sourceTree() {
    return std::filesystem::path(SKYROUTE_SOURCE_DIR) / "content";
}

std::filesystem::path ContentRoot::besideExecutable(const std::filesystem::path& executable) {
    // Works on the text alone: /opt/game/bin/run gives /opt/game/bin/../share/skyroute, which
    // normalises to /opt/game/share/skyroute.
    return (executable.parent_path() / ".." / "share" / "skyroute").lexically_normal();
}

std::filesystem::path ContentRoot::locate(const std::filesystem::path& executable,
                                          const std::filesystem::path& given) {
    if (!given.empty()) return given;
    if (!executable.empty()) {
        const std::filesystem::path installed = besideExecutable(executable);
        // With an error code the check does not throw; a folder that cannot be examined counts as
        // absent.
        std::error_code ec;
        if (std::filesystem::is_directory(installed, ec)) return installed;
    }
    return sourceTree();
}

}  // namespace sky
