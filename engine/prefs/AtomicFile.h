#pragma once
// Replacing a file so that a crash at any moment leaves the old or the new content, never a mix:
// write a temporary file beside it, fsync, rename over the target, fsync the folder.
#include <filesystem>
#include <string>
#include <string_view>

namespace sky {

/// Returns an empty string on success, else what went wrong (the target is then untouched and no
/// temporary file is left behind).
std::string writeFileAtomically(const std::filesystem::path& target, std::string_view bytes);

/// Removes temporary files that a run killed in the middle of writeFileAtomically left beside `target`.
void removeStaleTemporaries(const std::filesystem::path& target);

}  // namespace sky
