#pragma once
// Reading a JSON file from outside: every failure is one message that names the file.
#include <filesystem>
#include <string>

#include "engine/core/FieldCodec.h"

namespace sky {

/// Parses `file`; on failure `error` reads "LABEL: …" (a parse error gives the byte offset).
bool readJsonFile(const std::filesystem::path& file, const std::string& label, Json& out, std::string& error);

}  // namespace sky
