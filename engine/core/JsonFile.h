#pragma once
// Reading a JSON file from outside: every failure is one message that names the file.
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/FieldCodec.h"

namespace sky {

/// Parses `file`; on failure `error` reads "LABEL: …" (a parse error gives the byte offset).
bool readJsonFile(const std::filesystem::path& file, const std::string& label, Json& out, std::string& error);

/// The same for text already read: a NUL byte, a key given twice in one object, a number no double
/// holds and any syntax error are each one message starting "LABEL: ".
bool parseJsonText(std::string_view text, const std::string& label, Json& out, std::string& error);

/// A key or name from outside as a message quotes it: control characters escaped, so the message stays
/// one line, and cut short so one bad key cannot flood the log.
std::string quotedForMessage(const std::string& key);

}  // namespace sky
