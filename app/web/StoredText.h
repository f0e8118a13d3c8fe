#pragma once
// A file's bytes as the browser's storage can keep them. Its entries are strings of UTF-16 units,
// and a file copied in as UTF-8 text comes back changed when it is not valid UTF-8 (a stray byte
// turns into U+FFFD, a NUL ends it), so files are kept in base64 (RFC 4648, padded).
#include <optional>
#include <string>
#include <string_view>

namespace sky {

std::string storedTextOf(std::string_view bytes);
/// The bytes back, or nothing when `text` is not padded base64 (a wrong length, a character
/// outside the alphabet, padding anywhere but at the end, bits left over after the last byte).
std::optional<std::string> bytesOfStoredText(std::string_view text);

}  // namespace sky
