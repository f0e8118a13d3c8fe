#pragma once
// The one folder that every content path (scenes, prefabs, sounds, materials, fonts) is relative to,
// and the one check that a path read from a file stays inside it.
//
// Where the root is: an installed game finds share/skyroute/ beside its bin/ folder; a run may name
// another with --content; a developer's build falls back to the source tree's content/. A port (or a
// test) sets its own root with set().
#include <filesystem>
#include <string_view>

namespace sky {

class ContentRoot {
  public:
    /// The folder content paths are relative to (the source tree's content/ until set).
    static const std::filesystem::path& get();
    static void set(const std::filesystem::path& folder);
    /// Back to the source tree's content/ (program start).
    static void reset();

    /// True when `relative` names something under the root: not empty, not absolute, no "..", no NUL.
    static bool isSafeRelative(std::string_view relative);
    /// `relative` under the root; empty when it is not a safe relative path.
    static std::filesystem::path resolve(std::string_view relative);

    /// The source tree's content/ of the build (developers' fallback).
    static std::filesystem::path sourceTree();
    /// The installed layout's content beside an executable: its folder's ../share/skyroute.
    static std::filesystem::path besideExecutable(const std::filesystem::path& executable);
    /// The root a run uses: `given` (--content) when not empty; else the installed content beside
    /// `executable` when that folder exists; else the source tree.
    static std::filesystem::path locate(const std::filesystem::path& executable,
                                        const std::filesystem::path& given);
};

}  // namespace sky
